#!/usr/bin/env bash
# The Debian package of a built build folder: it builds and lintian finds
# nothing (scripts/package.sh), it holds exactly what `cmake --install`
# installs, its binaries are stripped, its dependencies can be met here, and
# dpkg installs and removes it in a scratch root leaving nothing behind.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
for tool in cpack lintian dpkg dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null && continue
  # Where every test must run (VELKORA_REQUIRE_ALL=1), a missing tool fails it.
  [ "${VELKORA_REQUIRE_ALL:-}" = 1 ] && { echo "missing $tool (scripts/setup.sh installs it); every test must run here"; exit 1; }
  echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
  exit 77
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$("$source/scripts/package.sh" "$build" "$work/out")

cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
(cd "$work/tree" && find . ! -type d | sed 's|^\.||' | sort) >"$work/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\.||' | sort >"$work/packaged"
diff -u "$work/installed" "$work/packaged" || { echo "the package does not hold what is installed" >&2; exit 1; }

dpkg-deb -x "$deb" "$work/unpacked"
for program in velkora velkora-render; do
  file "$work/unpacked/usr/bin/$program" | grep -q ', stripped' || { echo "$program is not stripped" >&2; exit 1; }
done

if command -v apt-get >/dev/null; then
  apt-get install --simulate -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
fi

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch root has none of the libraries the package depends on.
dpkg --root="$root" --log=/dev/null --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; exit 1; }
for file in /usr/bin/velkora /usr/share/xscreensaver/config/velkora.xml /usr/share/man/man6/velkora.6.gz; do
  [ -f "$root$file" ] || { echo "dpkg -i did not install $file" >&2; exit 1; }
done
dpkg --root="$root" --log=/dev/null -r velkora >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; exit 1; }
left=$(cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg*')
[ -z "$left" ] || { echo "dpkg -r left behind:" >&2; echo "$left" >&2; exit 1; }
echo "velkora: $(basename "$deb") builds, passes lintian, installs and removes cleanly"
