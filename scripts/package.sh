#!/usr/bin/env bash
# Builds the Debian package of a built build folder (a Release build, as
# scripts/test.sh makes) with CPack and checks it with lintian: no error and
# no warning may remain.
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR defaults to build, OUT_DIR to BUILD_DIR; prints the package's path.
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build}")
mkdir -p "$out"
if ! log=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
deb=$(ls "$out"/velkora_*.deb)
status=0
report=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
# lintian only advises against running as root; its findings are what count.
printf '%s\n' "$report" | grep -v 'running with root privileges is not recommended' >&2 || true
[ "$status" -eq 0 ] || { echo "velkora: lintian finds fault with $deb" >&2; exit 1; }
echo "$deb"
