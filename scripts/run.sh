#!/usr/bin/env bash
# Sets up, builds and runs the saver with the arguments given (default: /s).
# Without a display it runs headless and leaves velkora-screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
velkora_install "${velkora_packages[@]}"
velkora_build build -DVELKORA_BENCH=OFF
[ $# -gt 0 ] || set -- /s
exec build/bin/velkora "$@"
