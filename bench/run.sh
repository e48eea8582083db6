#!/usr/bin/env bash
# Builds the benchmarks and runs them all, each repetition order shuffled,
# then prints one table: each measure's figure (median of the repetitions,
# with min and max), the baseline measured beside it in the same run, and
# the ratio of the two. Notes on how each was measured follow the table.
#
#   bench/run.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
velkora_install "${velkora_packages[@]}" "${velkora_test_packages[@]}"
build=${1:-build}
velkora_build "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DVELKORA_BENCH=ON >/dev/null

programs=(velkora_bench_engine velkora_bench_render velkora_bench_sirds velkora_bench_saver velkora_bench_screens
  velkora_bench_platform)
[ -x "$build/bin/velkora_bench_x11" ] && command -v Xvfb >/dev/null && programs+=(velkora_bench_x11)
[ -x "$build/bin/velkora_bench_wayland" ] && command -v sway >/dev/null && programs+=(velkora_bench_wayland)

tables=$(mktemp)
trap 'rm -f "$tables"' EXIT
for p in "${programs[@]}"; do
  echo "bench: $p" >&2
  "$build/bin/$p" --table --benchmark_enable_random_interleaving=true >>"$tables"
done

# Each program's header line gives where its columns start; its rows are cut
# there (at the start of the word there, should a header be wider than its
# column), the ratio being the last word.
awk '
  BEGIN { mw = length("measure"); fw = length("figure: median [min-max]"); bw = length("baseline: median") }
  function start(at) { while (at > 1 && substr($0, at - 1, 1) != " ") at--; return at }
  # A unit in the header ("figure: ns/row median") goes on the numbers that lack one.
  function unitted(field) { if (unit != "" && field ~ /^[0-9.]+ [^a-zA-Z]/) sub(/ /, " " unit " ", field); return field }
  /^measure / {
    figAt = index($0, "figure"); baseAt = index($0, "baseline")
    split(substr($0, figAt), words, " "); unit = words[2] == "median" ? "" : words[2]
    next
  }
  /^(note|baseline): / { notes[++n] = $0; next }
  figAt && NF {
    ratio = $NF; fig = start(figAt); base = start(baseAt)
    measure = substr($0, 1, fig - 1); figure = substr($0, fig, base - fig)
    baseline = substr($0, base, length($0) - base + 1); sub(/[ \t]+[^ \t]+[ \t]*$/, "", baseline)
    gsub(/^[ \t]+|[ \t]+$/, "", measure); gsub(/^[ \t]+|[ \t]+$/, "", figure); gsub(/^[ \t]+|[ \t]+$/, "", baseline)
    r++; m[r] = measure; f[r] = unitted(figure); b[r] = unitted(baseline); q[r] = ratio
    if (length(m[r]) > mw) mw = length(m[r]); if (length(f[r]) > fw) fw = length(f[r]); if (length(b[r]) > bw) bw = length(b[r])
  }
  END {
    printf "%-*s %-*s %-*s %7s\n", mw, "measure", fw, "figure: median [min-max]", bw, "baseline: median", "ratio"
    for (i = 1; i <= r; i++) printf "%-*s %-*s %-*s %7s\n", mw, m[i], fw, f[i], bw, b[i], q[i]
    for (i = 1; i <= n; i++) print notes[i]
  }' "$tables"
