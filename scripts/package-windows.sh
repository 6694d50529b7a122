#!/usr/bin/env bash
# Builds the zip that Windows users unzip beside Jw_cad: build/package/vesk-VERSION-windows-x64.zip
# with Vesk.exe, vesk-cli.exe (release, statically linked), the Windows BAT(s) of jwcad/windows
# and 使い方.txt (UTF-8 with a byte-order mark, CR LF).
#
# With --check it then tries the zip as a user would, under 64-bit Wine on a virtual display: a
# fresh prefix, the zip unzipped into C:\jww\vesk\, a JWC_TEMP.TXT beside the BATs, each BAT
# (VESK.BAT, VESKALL.BAT) run by `wine64 cmd /c` as Jw_cad runs it; each time the window must show
# the picture and close on Enter (ＯＫ), the BAT must end, and JWC_TEMP.TXT must be byte for byte as
# it was.
# Usage: scripts/package-windows.sh [--check]   (also: scripts/package.sh --windows [--check])
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh
version=$(sed -n 's/^project(Vesk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
cmake --preset windows-package >/dev/null
cmake --build --preset windows-package -j "$(nproc)"

stage=build/package/windows/vesk
zip=build/package/vesk-$version-windows-x64.zip
rm -rf build/package/windows "$zip"
mkdir -p "$stage"
cp build/windows-package/Vesk.exe build/windows-package/vesk-cli.exe "$stage/"
cp jwcad/windows/*.BAT "$stage/"
{
  printf '\xef\xbb\xbf'
  sed -e "s/@VERSION@/$version/" -e 's/$/\r/' packaging/windows/使い方.txt
} >"$stage/使い方.txt"
(cd "$stage" && cmake -E tar cf "$root/$zip" --format=zip -- *)
echo "Windows zip: $zip"
[ "${1:-}" = --check ] || exit 0

fail() {
  echo "package check: $*" >&2
  exit 1
}
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done
work=$root/build/package/windows-check
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
scripts/wine-run.sh "$prefix" --fresh
trap 'scripts/wine-run.sh "$prefix" --remove' EXIT
folder=$prefix/drive_c/jww/vesk
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$root/$zip")
for file in Vesk.exe vesk-cli.exe VESK.BAT VESKALL.BAT 使い方.txt; do
  [ -f "$folder/$file" ] || fail "the zip holds no $file"
done
[ "$(head -c 3 "$folder/使い方.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "使い方.txt does not begin with a UTF-8 byte-order mark"
for bat in VESK VESKALL; do
  cmp -s "jwcad/windows/$bat.BAT" "$folder/$bat.BAT" || fail "the zip's $bat.BAT differs from jwcad/windows/"
done
cp examples/JWC_TEMP.TXT "$folder/JWC_TEMP.TXT"

# Inside the virtual display: each BAT started, the window seen, Enter pressed.
cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
root=$1 prefix=$2 folder=$3 work=$4
cd "$folder"
fail() {
  echo "package check: $*" >&2
  kill "$bat" 2>/dev/null || true
  exit 1
}
for name in VESK VESKALL; do
  "$root/scripts/wine-run.sh" "$prefix" cmd /c "C:\\jww\\vesk\\$name.BAT" </dev/null >"$work/$name.log" 2>&1 &
  bat=$!
  id=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vesk' | head -1) ||
    fail "$name.BAT: no Vesk window appeared"
  # The paint area lies at the window's top left; a drawn picture has many colours. Wine on a busy
  # machine may take a while to paint it.
  eval "$(xdotool getwindowgeometry --shell "$id")"
  shot=$work/window-$name.png
  colours=0
  for _ in $(seq 60); do
    import -window root "$shot"
    colours=$(convert "$shot" -crop "200x200+$((X + 20))+$((Y + 20))" +repage -format '%k' info:)
    [ "$colours" -ge 4 ] && break
    sleep 1
  done
  [ "$colours" -ge 4 ] || fail "$name.BAT: the window shows no picture ($colours colours); see $shot"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  xdotool key Return
  for _ in $(seq 100); do
    kill -0 "$bat" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$bat" 2>/dev/null && fail "$name.BAT still runs 20 s after ＯＫ"
  wait "$bat" || fail "$name.BAT ended with status $?: $(cat "$work/$name.log")"
done
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$work/inside.sh" "$root" "$prefix" "$folder" "$work"
cmp -s examples/JWC_TEMP.TXT "$folder/JWC_TEMP.TXT" || fail "JWC_TEMP.TXT changed"
[ -f "$folder/Vesk.dat" ] || fail "ＯＫ did not keep the settings in Vesk.dat beside Vesk.exe"
echo "package check: passed (screenshots: $work/window-VESK.png, $work/window-VESKALL.png)"
