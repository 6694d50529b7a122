#!/usr/bin/env bash
# Builds the Debian package build/package/vesk_VERSION_ARCH.deb from a release build installed
# under /usr. With --check (as root) it then installs the package with apt-get, runs the
# installed programs on the bundled example, and removes the package again.
# Usage: scripts/package.sh [--check]
#        scripts/package.sh --windows [--check]   the zip for Windows users instead (see below)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ "${1:-}" = --windows ]; then
  shift
  exec scripts/package-windows.sh "$@"
fi
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/vesk_*.deb)
echo "Debian package: $deb"
[ "${1:-}" = --check ] || exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "package.sh --check installs the package and must run as root" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb" >/dev/null
trap 'apt-get remove -y -qq vesk >/dev/null' EXIT
example=/usr/share/vesk/examples/JWC_TEMP.TXT
bats=/usr/share/vesk/jwcad
for file in /usr/bin/vesk /usr/bin/vesk-cli /usr/bin/vesk-jwcad $bats/{wine,windows}/VESK{,ALL}.BAT \
  "$example"; do
  [ -f "$file" ] || { echo "package check: $file was not installed" >&2; exit 1; }
done
for bat in $bats/wine/VESK{,ALL}.BAT; do
  grep -aq 'start "" /unix "/usr/bin/vesk-jwcad"' "$bat" || {
    echo "package check: the installed $bat does not start /usr/bin/vesk-jwcad" >&2
    exit 1
  }
done
echo "== /usr/bin/vesk --help"
(cd / && env -u DISPLAY /usr/bin/vesk --help)
echo "== /usr/bin/vesk-cli list $example"
(cd / && /usr/bin/vesk-cli list "$example")
echo "package check: passed"
