#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS]: builds the libFuzzer targets of tests/fuzz with
# clang in build-fuzz and runs each for SECONDS (default 60) from its seed
# corpus. Fails on any crash, leak, timeout or memory blow-up; the input that
# caused it is kept in build-fuzz/fuzz-findings/. Prints each target's
# executions and coverage.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
velkora_install "${velkora_packages[@]}" clang libclang-rt-14-dev

seconds=${1:-60}
targets=(bitmap profile scrambler png)
# VELKORA_FUZZ_BUILD names a build folder of its own to use, already set up
# with clang++ and VELKORA_FUZZ (the CI's sanitizer build is).
build=${VELKORA_FUZZ_BUILD:-build-fuzz}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DVELKORA_FUZZ=ON -DVELKORA_BENCH=OFF -DVELKORA_X11=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/velkora-fuzz-}"

findings=$build/fuzz-findings
mkdir -p "$findings"

# run_target NAME: one fuzzing session; new inputs go to a corpus of the build,
# never into the seeds of the source tree.
run_target() {
  local t=$1 corpus=$build/fuzz-corpus/$1
  mkdir -p "$corpus"
  LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/bin/velkora-fuzz-$t" "$corpus" "tests/fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$t-" >"$build/fuzz-$t.log" 2>&1
  echo $? >"$build/fuzz-$t.status"
}

# The figures of a finished session: executions from the final stats, coverage
# from libFuzzer's last status line.
report() {
  local log=$build/fuzz-$1.log
  local runs cov
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  printf '%-10s executions %-10s coverage %s\n' "$1" "${runs:-?}" "${cov:-?}"
}

# As many sessions at once as there are processors.
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
  rm -f "$build/fuzz-$t.status"
  (set +e; run_target "$t") &
done
wait

failed=()
for t in "${targets[@]}"; do
  [ "$(cat "$build/fuzz-$t.status" 2>/dev/null)" = 0 ] || failed+=("$t")
done
for t in "${targets[@]}"; do report "$t"; done
if [ ${#failed[@]} -gt 0 ]; then
  for t in "${failed[@]}"; do
    echo "== $t failed; the end of $build/fuzz-$t.log:" >&2
    tail -40 "$build/fuzz-$t.log" >&2
  done
  exit 1
fi
