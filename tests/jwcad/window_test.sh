#!/usr/bin/env bash
# The whole way from Jw_cad to the window under a virtual X server: a stand-in Jw_win.exe writes a
# real exchange file of Jw_cad beside each installed BAT and runs it with Wine's cmd, the launcher
# opens the real vesk window on it, the BAT waits while the window is open, Enter (ＯＫ) closes it
# and keeps the settings, the launcher's flag ends the BAT, and JWC_TEMP.TXT is unchanged. The
# screenshots stay in WORK_DIR/window-BAT.png.
# usage: window_test.sh SOURCE_DIR CMAKE BUILD_DIR PREFIX WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [ "${1:-}" = --inside ]; then
  folder=$2 windows_folder=$3 work=$4 bat_name=$5 sample=$6
  (cd "$folder" && timeout 120 wine 'C:\jww\Jw_win.exe' "C:\\jww\\$sample" \
    "$windows_folder\\$bat_name" </dev/null) >"$work/cmd.out" 2>&1 &
  bat=$!
  id=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vesk' | head -n 1) ||
    fail "no Vesk window appeared: $(cat "$work/cmd.out")"
  sleep 2
  import -window root "$work/window-$bat_name.png"
  colours=$(convert "$work/window-$bat_name.png" -crop 480x480+50+50 +repage -format '%k' info:)
  [ "$colours" -ge 4 ] || fail "the window shows only $colours colours: nothing drawn"
  kill -0 "$bat" 2>/dev/null || fail "the BAT ended while the window was open"

  xdotool windowfocus --sync "$id"
  xdotool key Return
  status=0
  wait "$bat" || status=$?
  [ "$status" = 0 ] || fail "the BAT ended with status $status: $(cat "$work/cmd.out")"
  exit 0
fi

need_wine
for tool in xvfb-run xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/deps.sh installs xvfb, xdotool and imagemagick)"
    exit "$skip_status"
  fi
done
src=$1 work=$5
use_prefix "$4"
fresh_dir "$work"
install_vesk "$2" "$3" "$work/install"
[ -x "$work/install/bin/vesk" ] || fail "cmake --install did not install the window vesk"

compiler=x86_64-w64-mingw32-g++
if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "SKIPPED: $compiler is missing (scripts/deps.sh installs g++-mingw-w64-x86-64-posix)"
  exit "$skip_status"
fi
mkdir -p "$WINEPREFIX/drive_c/jww"
"$compiler" -O1 -static -municode -o "$WINEPREFIX/drive_c/jww/Jw_win.exe" \
  "$(dirname "$0")/standin_jwcad.cpp"
fixtures=$src/tests/fixtures/control-lines
cp "$fixtures/"imgtest-groups.*.txt "$WINEPREFIX/drive_c/jww/"

windows_folder='C:\jww\外部変形'
folder="$WINEPREFIX/drive_c/jww/外部変形"
fresh_dir "$folder"
cp "$work/install/share/vesk/jwcad/wine/"VESK*.BAT "$folder/"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
for run in VESK.BAT:imgtest-groups.B0.txt VESKALL.BAT:imgtest-groups.XH4.txt; do
  bat=${run%%:*} sample=${run#*:}
  rm -f "$work/install/bin/vesk.dat"
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$folder" "$windows_folder" "$work" \
    "$bat" "$sample"
  [ -f "$work/install/bin/vesk.dat" ] || fail "$bat: Enter closed the window without ＯＫ: no vesk.dat"
  [ ! -e "$folder/VESK.END" ] || fail "$bat left its flag file behind"
  cmp -s "$fixtures/$sample" "$folder/JWC_TEMP.TXT" || fail "$bat: JWC_TEMP.TXT changed"
done
echo "window through the BATs: all checks passed; screenshots in $work/window-*.png"
