#!/usr/bin/env bash
# The real vesk on the example drawing under a virtual X server: the window opens with the
# picture, the search button (Alt+S) waits while Escape is held, then fills the list and rings the
# references; the list menu opens the folder of the missing picture's candidate; a middle drag
# moves the picture, a wheel notch zooms in at the cursor, a double click on a list line centres
# the view on that reference's ring; Enter presses ＯＫ and the settings file is written beside
# the program. Screenshots stay in WORK.
#
# Usage: xvfb_checks.sh VESK ENV_SCRIPT EXAMPLE WORK
# Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
  work=$2
  cd "$work/app"
  ./vesk 2>"$work/vesk.log" &
  pid=$!
  fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  }
  id=$(timeout 30 xdotool search --sync --onlyvisible --name 'Vesk' | head -1) ||
    fail "no window appeared"
  sleep 1

  # Without a window manager the window sits at its default place: 480 x 480 at (50, 50). The
  # paint area is its left part above the buttons, the list lies below the labels on the right.
  paint="280x400+55+55"
  list="175x100+350+142"
  colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
  red() {
    convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(255,0,0)' -fill white \
      -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:
  }
  import -window root "$work/opened.png"
  [ "$(colours "$work/opened.png" "$paint")" -ge 4 ] || fail "the paint area is blank"
  [ "$(colours "$work/opened.png" "$list")" -eq 1 ] || fail "the list is not empty at the start"
  rings_before=$(red "$work/opened.png" "$paint")

  # Escape held when the search's redraw begins: the window waits until it is released.
  xdotool windowfocus --sync "$id"
  xdotool keydown Escape
  xdotool key alt+s
  sleep 1
  import -window root "$work/escape-held.png"
  [ "$(colours "$work/escape-held.png" "$list")" -eq 1 ] ||
    fail "the search went on while Escape was held"
  xdotool keyup Escape
  sleep 1
  import -window root "$work/searched.png"
  [ "$(colours "$work/searched.png" "$list")" -gt 1 ] || fail "the search left the list empty"
  rings_after=$(red "$work/searched.png" "$paint")
  [ "$rings_after" -gt $((rings_before + 100)) ] ||
    fail "no red rings after the search ($rings_before red pixels before, $rings_after after)"

  # The missing plan.bmp has a candidate in a moved folder: its line comes under the missing
  # line (the list's fourth), and the list menu's second entry opens its folder with the
  # desktop's opener, here one that notes what it was given.
  xdotool mousemove 400 187 click 3
  sleep 1
  import -window root "$work/menu.png"
  xdotool key Down Down Return
  for _ in $(seq 50); do
    [ -s "$work/opened-folder.txt" ] && break
    sleep 0.2
  done
  opened=$(cat "$work/opened-folder.txt" 2>/dev/null) || true
  [ -n "$opened" ] && [ "$(realpath "$opened")" = "$(realpath "$work/prefix/drive_c/jww/sample/old/images")" ] ||
    fail "the list menu did not open the candidate's folder ('$opened')"

  # The red rings and marks measure the view: their bounding box in the paint area, as
  # "W H X Y".
  redbox() {
    convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(255,0,0)' -fill white \
      -opaque 'rgb(255,0,0)' -format '%@' info: | tr 'x+' '  '
  }
  read -r w0 h0 x0 y0 <<<"$(redbox "$work/searched.png" "$paint")"

  # A middle drag by (40, 100) moves the picture by as much.
  xdotool mousemove 150 280 mousedown 2 mousemove 170 330 mousemove 190 380 mouseup 2
  sleep 1
  import -window root "$work/dragged.png"
  read -r w1 h1 x1 y1 <<<"$(redbox "$work/dragged.png" "$paint")"
  [ "$w1 $h1 $((x1 - x0)) $((y1 - y0))" = "$w0 $h0 40 100" ] ||
    fail "the middle drag moved the rings from ${w0}x$h0+$x0+$y0 to ${w1}x$h1+$x1+$y1"

  # A wheel notch towards the user with the cursor on the rings' centre zooms in by 1.5 there:
  # the rings spread (they keep their own size), their centre stays under the cursor.
  cx=$((55 + x1 + w1 / 2)) cy=$((55 + y1 + h1 / 2))
  xdotool mousemove "$cx" "$cy" click 5
  sleep 1
  import -window root "$work/zoomed.png"
  read -r w2 h2 x2 y2 <<<"$(redbox "$work/zoomed.png" "$paint")"
  [ $((w2 * 10)) -ge $((w1 * 13)) ] && [ $((w2 * 10)) -le $((w1 * 15)) ] &&
    [ $((h2 * 10)) -ge $((h1 * 13)) ] && [ $((h2 * 10)) -le $((h1 * 15)) ] ||
    fail "one wheel notch took the rings from ${w1}x$h1 to ${w2}x$h2, not about 1.5 times"
  dx=$((55 + x2 + w2 / 2 - cx)) dy=$((55 + y2 + h2 / 2 - cy))
  [ "${dx#-}" -le 3 ] && [ "${dy#-}" -le 3 ] ||
    fail "the wheel zoom moved the rings' centre by ($dx, $dy) away from the cursor"

  # A double click on the second reference's line brings its ring to the middle of the paint
  # area (292 x 423 pixels at the window's corner, so its middle is at (196, 261)).
  middle="40x40+176+241"
  [ "$(red "$work/zoomed.png" "$middle")" -eq 0 ] || fail "a ring lies in the middle already"
  xdotool mousemove 400 173 click --repeat 2 --delay 80 1
  sleep 1
  import -window root "$work/jumped.png"
  [ "$(red "$work/jumped.png" "$middle")" -gt 30 ] ||
    fail "the list double click left the middle of the paint area without a ring"
  read -r w3 h3 x3 y3 <<<"$(redbox "$work/jumped.png" "$middle")"
  dx=$((x3 + w3 / 2 - 20)) dy=$((y3 + h3 / 2 - 20))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    fail "the ring the double click centred is ($dx, $dy) pixels off the middle"

  xdotool key Return
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && fail "Enter did not close the window"
  wait "$pid" || fail "vesk exited with status $?"
  expected=$(printf '\xef\xbb\xbf50\r\n50\r\n480\r\n480\r\n1\r\n10\r\n185\r\n200\r\n' | od -c)
  [ "$(od -c < vesk.dat)" = "$expected" ] || fail "vesk.dat after ＯＫ: $(od -c < vesk.dat)"
  echo "window checks passed; screenshots in $work"
  exit 0
fi

vesk=$1 env_script=$2 example=$3 work=$4
for tool in xvfb-run Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/deps.sh installs xvfb, xauth, xdotool and imagemagick)"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work/app"
cp "$vesk" "$work/app/vesk"
cp "$example" "$work/app/JWC_TEMP.TXT"
bash "$env_script" "$work/prefix" >/dev/null
export WINEPREFIX="$work/prefix"
# The example's missing plan.bmp, moved to another folder; an opener that notes its argument.
mkdir -p "$work/prefix/drive_c/jww/sample/old/images" "$work/bin"
: >"$work/prefix/drive_c/jww/sample/old/images/plan.bmp"
printf '#!/bin/sh\nprintf %%s "$1" >"%s/opened-folder.txt"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
# In a sanitizer build, the system libraries' own leaks at exit are not ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/xvfb_checks.sh" --inside "$work"
