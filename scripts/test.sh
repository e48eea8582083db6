#!/usr/bin/env bash
# Sets up, builds and runs every test: first a plain build, then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, then a
# short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
velkora_install "${velkora_packages[@]}" "${velkora_test_packages[@]}"

jobs=$(nproc)
echo "== plain build"
velkora_build build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer build (ASan + UBSan)"
velkora_build build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVELKORA_SANITIZE=ON \
  -DVELKORA_FUZZ=ON -DVELKORA_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== fuzz smoke (libFuzzer, 10 s a target)"
VELKORA_FUZZ_BUILD=build-asan scripts/fuzz.sh 10
