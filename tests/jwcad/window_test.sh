#!/usr/bin/env bash
# The whole way from Jw_cad to the window under a virtual X server: Wine's cmd runs the installed
# VESK.BAT beside the example's JWC_TEMP.TXT, the launcher opens the real vesk window on it, the
# BAT waits while the window is open, Enter (ＯＫ) closes it and keeps the settings, the
# launcher's flag ends the BAT, and JWC_TEMP.TXT is unchanged. The screenshot stays in WORK_DIR/window.png.
# usage: window_test.sh SOURCE_DIR CMAKE BUILD_DIR PREFIX WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [ "${1:-}" = --inside ]; then
  folder=$2 windows_folder=$3 work=$4
  (cd "$folder" && timeout 120 wine cmd /c "$windows_folder\\VESK.BAT" </dev/null) \
    >"$work/cmd.out" 2>&1 &
  bat=$!
  id=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vesk' | head -n 1) ||
    fail "no Vesk window appeared: $(cat "$work/cmd.out")"
  sleep 2
  import -window root "$work/window.png"
  colours=$(convert "$work/window.png" -crop 480x480+50+50 +repage -format '%k' info:)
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

windows_folder='C:\jww\外部変形'
folder="$WINEPREFIX/drive_c/jww/外部変形"
fresh_dir "$folder"
cp "$work/install/share/vesk/jwcad/wine/VESK.BAT" "$src/examples/JWC_TEMP.TXT" "$folder/"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$folder" "$windows_folder" "$work"
[ -f "$work/install/bin/vesk.dat" ] || fail "Enter closed the window without ＯＫ: no vesk.dat"
[ ! -e "$folder/VESK.END" ] || fail "the BAT left its flag file behind"
cmp -s "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT" || fail "JWC_TEMP.TXT changed"
echo "window through VESK.BAT: all checks passed; screenshot in $work/window.png"
