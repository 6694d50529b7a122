#!/usr/bin/env bash
# vesk-cli.exe under Wine gives the same list and dump as the Linux vesk-cli, byte for byte, on
# the example (in its host environment) and on the host samples and drawing files, and nearly the
# same render. Both read the same Wine prefix: the Windows build through Windows itself (registry,
# drive C:, \\server\share), the Linux build through the prefix's files.
#
# Usage: same_as_linux.sh WINE_RUN PREFIX VESK_CLI_EXE LINUX_VESK_CLI SOURCE_DIR WORK
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3 linux=$4 source=$5 work=$6

if [ ! -x "$linux" ]; then
  echo "same_as_linux: no Linux vesk-cli at $linux (build the debug preset first)" >&2
  exit 1
fi
rm -rf "$work"
mkdir -p "$work"

# The example's host environment, laid into the test prefix: its files and network share, and
# the registry entries through Windows' own reg.exe.
bash "$source/scripts/example-env.sh" "$work/env" >/dev/null
cp -r "$work/env/drive_c/." "$prefix/drive_c/"
mkdir -p "$prefix/dosdevices/unc"
cp -r "$work/env/dosdevices/unc/." "$prefix/dosdevices/unc/"
"$wine_run" "$prefix" reg add 'HKCR\.jww' /ve /d Jwwin.Document /f >/dev/null
"$wine_run" "$prefix" reg add 'HKCR\Jwwin.Document\shell\open\command' /ve \
  /d 'C:\JWW\Jw_win.exe "%1" "%2" "%3" "%4" "%5"' /f >/dev/null
# Some of the pictures that the host samples name, among them one in the folder whose "～" is
# CP932's 81 60 (U+FF5E); the relative ones stay missing.
img="$prefix/drive_c/work/img"
mkdir -p "$img/imgtest～分離画像"
echo placeholder >"$img/pic_abs.bmp"
echo placeholder >"$img/imgtest～分離画像/C__work_img_pic_abs_bmp.bmp"
for pack in "$prefix"/drive_c/jww/autosave/*-001; do
  echo placeholder >"$pack/C__work_img_pic_abs_bmp.bmp"
done
# The Linux build reads the registry from system.reg, which Wine writes when it goes idle.
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
WINEPREFIX="$prefix" "$wineserver" -w

# A folder and a file name in Japanese: the Windows build receives them as UTF-16.
japanese="$work/山田/図面～"
mkdir -p "$japanese"
cp "$source/examples/JWC_TEMP.TXT" "$japanese/選択ＪＷＣ.TXT"

inputs=("$source/examples/JWC_TEMP.TXT" "$work/env/unsaved/JWC_TEMP.TXT" "$japanese/選択ＪＷＣ.TXT")
inputs+=("$source"/tests/fixtures/host/*.txt "$source"/tests/fixtures/jww/*.jww)

failures=0
same_output() {  # NAME COMMAND [ARGUMENTS]: runs both builds on the input "$input"
  local name=$1
  shift
  local l="$work/linux" w="$work/windows" lrc=0 wrc=0
  WINEPREFIX="$prefix" "$linux" "$@" "$input" >"$l.out" 2>"$l.err" || lrc=$?
  "$wine_run" "$prefix" "$exe" "$@" "Z:$input" >"$w.out" 2>"$w.err" || wrc=$?
  if [ "$lrc" != "$wrc" ] || ! cmp -s "$l.out" "$w.out" || ! cmp -s "$l.err" "$w.err"; then
    echo "DIFFERENT: $name ${input#"$source"/} (exit status Linux $lrc, Windows $wrc)"
    diff "$l.out" "$w.out" | head -20 || true
    diff "$l.err" "$w.err" | head -5 || true
    failures=$((failures + 1))
  fi
  [ -s "$l.out" ] || { echo "EMPTY: $name ${input#"$source"/}"; failures=$((failures + 1)); }
}
for input in "${inputs[@]}"; do
  same_output list list --labels
  same_output dump dump
done
found='C:\work\img\imgtest～分離画像\C__work_img_pic_abs_bmp.bmp　○'
if ! grep -qF "$found" <("$wine_run" "$prefix" "$exe" list "Z:$source/tests/fixtures/host/images-unpacked.txt"); then
  echo "NOT FOUND: $found"
  failures=$((failures + 1))
fi
echo "compared list and dump on ${#inputs[@]} inputs: $failures different"

# render: both builds make the same canvas calls (the traces agree byte for byte), and the
# pictures match but for a few pixels. Texts are rasterised by two font engines (Qt's
# unhinted glyphs with grey edges, GDI's hinted ones), which accounts for nearly all the
# differences; hatch brushes and lines whose pixels tie between two rows add a few more. Seen on
# these inputs: 3,305 to 13,799 of 480,000 pixels (0.7 to 2.9 %). A picture that lost its grid,
# a layer of lines or its texts differs by far more than the 4 % allowed.
limit=$((800 * 600 * 4 / 100))
render_failures=0
for input in "$source/examples/JWC_TEMP.TXT" "$source"/tests/fixtures/host/*.txt; do
  WINEPREFIX="$prefix" "$linux" render "$input" --search -o "$work/linux.png" \
    --trace "$work/linux.txt"
  "$wine_run" "$prefix" "$exe" render "Z:$input" --search -o "Z:$work/windows.png" \
    --trace "Z:$work/windows.txt"
  if ! cmp -s "$work/linux.txt" "$work/windows.txt"; then
    echo "DIFFERENT: render --trace ${input#"$source"/}"
    diff "$work/linux.txt" "$work/windows.txt" | head -10 || true
    render_failures=$((render_failures + 1))
  fi
  differ=$(compare -metric AE "$work/linux.png" "$work/windows.png" null: 2>&1 || true)
  echo "render ${input#"$source"/}: $differ pixels differ"
  if ! [ "$differ" -le "$limit" ] 2>/dev/null; then
    echo "DIFFERENT: render ${input#"$source"/} (more than $limit pixels)"
    render_failures=$((render_failures + 1))
  fi
done
failures=$((failures + render_failures))
rm -rf "$work"
[ "$failures" = 0 ]
