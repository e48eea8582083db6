#!/usr/bin/env bash
# Sets up, builds and runs every test: first a plain build, then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer (the fuzz
# targets' seeds and findings replayed in both; fuzzing itself is
# scripts/fuzz.sh). Neither the builds nor the tests (which also install and
# package) may write into the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
velkora_install "${velkora_packages[@]}" "${velkora_test_packages[@]}"

# Here every test must run: one that lacks a program fails rather than skips.
export VELKORA_REQUIRE_ALL=1
jobs=$(nproc)
tree_before=$(git status --porcelain --ignored=no 2>/dev/null || true)
echo "== plain build"
velkora_build build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer build (ASan + UBSan)"
# Line tables are all a sanitizer report needs, at a fraction of the build.
velkora_build build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DVELKORA_SANITIZE=ON -DVELKORA_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== the source tree is as it was"
tree_after=$(git status --porcelain --ignored=no 2>/dev/null || true)
if [ "$tree_before" != "$tree_after" ]; then
  echo "velkora: the build or the tests changed the source tree:" >&2
  diff <(printf '%s\n' "$tree_before") <(printf '%s\n' "$tree_after") >&2 || true
  exit 1
fi
