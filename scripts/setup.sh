#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Sourced by run.sh and test.sh; installs only when run as root.
set -euo pipefail

velkora_packages=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev libhwy-dev
  libpng-dev libspng-dev libdeflate-dev zlib1g-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  libx11-dev libxext-dev libxrandr-dev libxinerama-dev
  libwayland-dev wayland-protocols libxkbcommon-dev
  libxfixes-dev
)
velkora_test_packages=(xvfb xdotool x11-apps x11-xserver-utils clang libclang-rt-14-dev netpbm sway grim wtype swayidle
  swaybg xscreensaver dpkg-dev lintian desktop-file-utils appstream libxml2-utils groff-base mandoc)
# A window manager for the tests of how our windows behave under one, and
# xprop to read what they tell it.
velkora_test_packages+=(openbox x11-utils)

velkora_install() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "velkora: missing packages: ${missing[*]} (run as root to install them)" >&2
    return 1
  fi
  echo "velkora: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# velkora_build DIR [cmake options...]: configure and build into DIR.
velkora_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
