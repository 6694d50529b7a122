#!/usr/bin/env bash
# Vesk.exe under 64-bit Wine on a virtual X server, driven as a user would: the window opens with
# its caption and the picture, which is pixel for pixel what vesk-cli.exe renders at the paint
# area's size; Alt+S rings the references; a middle drag moves the picture by the drag; a wheel
# notch zooms in at the cursor; a double click on a list line centres that reference's ring;
# resizing the window redraws the picture over the new area around the same centre; Enter
# presses ＯＫ and Vesk.dat is written beside the program. Screenshots stay in WORK.
#
# Usage: xvfb_window.sh WINE_RUN PREFIX VESK_EXE CLI_EXE EXAMPLE WORK
# Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
  wine_run=$2 prefix=$3 work=$4 jww=$5
  readonly=${readonly:-}
  cd "$work/app"
  "$wine_run" "$prefix" ./Vesk.exe >"$work/vesk.log" 2>&1 &
  pid=$!
  fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  }
  # Takes a screenshot into FILE until CHECK... holds, for at most 60 s: Wine on a busy machine
  # may take long to paint.
  shoot_until() {
    local file=$1
    shift
    for _ in $(seq 60); do
      import -window root "$file"
      "$@" && return 0
      sleep 1
    done
    return 1
  }
  id=$(timeout 90 xdotool search --sync --onlyvisible --name 'Vesk' | head -1) ||
    fail "no window appeared"
  caption=$(xdotool getwindowname "$id")
  [ "$caption" = 'Vesk－画像を探せ！' ] || fail "the caption is '$caption'"

  # Without a window manager Wine shows the client area of the window it places at (50, 50),
  # 480 x 480 outside. The paint area is its top left above the 41-pixel buttons strip and the
  # 16-pixel label, left of the 185-pixel panel and the 3-pixel splitter; the list lies 88 pixels
  # down in that panel.
  eval "$(xdotool getwindowgeometry --shell "$id")"
  left=$X top=$Y
  pw=$((WIDTH - 185 - 3)) ph=$((HEIGHT - 41 - 16))
  paint="${pw}x$ph+$left+$top"
  list="170x80+$((left + WIDTH - 180))+$((top + 110))"
  colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
  red() {
    convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(255,0,0)' -fill white \
      -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:
  }
  redbox() {
    convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(255,0,0)' -fill white \
      -opaque 'rgb(255,0,0)' -format '%@' info: | tr 'x+' '  '
  }
  # The search's message box (this prefix has no Jw_cad, so no auto-save folder): it bears the
  # window's caption; Return closes it once it has the focus.
  close_box() {
    local box
    box=$(xdotool search --onlyvisible --name 'Vesk' | grep -vx "$id" | head -1 || true)
    [ -n "$box" ] || return 0
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 20); do
      xdotool search --onlyvisible --name 'Vesk' | grep -qvx "$id" || break
      sleep 0.5
    done
    xdotool windowfocus --sync "$id" 2>/dev/null || true
  }

  painted() { [ "$(colours "$1" "$paint")" -ge 4 ] && [ "$(colours "$1" "$list")" -ge 1 ]; }
  shoot_until "$work/opened.png" painted "$work/opened.png" || fail "the paint area is blank"
  sleep 1
  import -window root "$work/opened.png"
  [ "$(colours "$work/opened.png" "$list")" -eq 1 ] || fail "the list is not empty at the start"
  # The first picture is the command line's picture of the same file at the same size.
  "$wine_run" "$prefix" "$work/vesk-cli.exe" render JWC_TEMP.TXT --size "${pw}x$ph" \
    -o "$work/cli.png" >/dev/null 2>&1 || fail "vesk-cli.exe render failed"
  convert "$work/opened.png" -crop "$paint" +repage "$work/window-picture.png"
  differ=$(compare -metric AE "$work/window-picture.png" "$work/cli.png" "$work/picture-diff.png" 2>&1 || true)
  [ "$differ" = 0 ] || fail "the first picture differs from vesk-cli.exe render in $differ pixels"
  rings_before=$(red "$work/opened.png" "$paint")
  # The form's colours: the help text's background below the list, the white panel below the
  # labels, the button strip between the buttons.
  common() {
    convert "$1" -crop "$2" +repage -format %c histogram:info:- | sort -rn | head -1 |
      grep -o '#[0-9A-F]\{6\}'
  }
  for area in "BBEBF4 150x100+$((left + WIDTH - 180))+$((top + 215))" \
    "FFFFFF 100x6+$((left + WIDTH - 150))+$((top + 81))" \
    "C0DCC0 200x30+$((left + 150))+$((top + HEIGHT - 38))"; do
    colour=$(common "$work/opened.png" "${area#* }")
    [ "$colour" = "#${area%% *}" ] || fail "the area ${area#* } is $colour, not #${area%% *}"
  done

  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key alt+s
  boxed() { xdotool search --onlyvisible --name 'Vesk' | grep -qvx "$id"; }
  listed() { [ "$(colours "$1" "$list")" -gt 1 ]; }
  for _ in $(seq 60); do
    boxed && break
    import -window root "$work/searched.png"
    listed "$work/searched.png" && break
    sleep 1
  done
  close_box
  shoot_until "$work/searched.png" listed "$work/searched.png" || fail "the search left the list empty"
  sleep 1
  import -window root "$work/searched.png"
  rings_after=$(red "$work/searched.png" "$paint")
  [ "$rings_after" -gt $((rings_before + 100)) ] ||
    fail "no red rings after Alt+S ($rings_before red pixels before, $rings_after after)"
  read -r w0 h0 x0 y0 <<<"$(redbox "$work/searched.png" "$paint")"

  # A middle drag by (40, 100) moves the picture by as much.
  sx=$((left + 100)) sy=$((top + 200))
  xdotool mousemove "$sx" "$sy" mousedown 2 mousemove $((sx + 20)) $((sy + 50)) \
    mousemove $((sx + 40)) $((sy + 100)) mouseup 2
  sleep 2
  import -window root "$work/dragged.png"
  read -r w1 h1 x1 y1 <<<"$(redbox "$work/dragged.png" "$paint")"
  [ "$w1 $h1 $((x1 - x0)) $((y1 - y0))" = "$w0 $h0 40 100" ] ||
    fail "the middle drag moved the rings from ${w0}x$h0+$x0+$y0 to ${w1}x$h1+$x1+$y1"

  # A wheel notch towards the user on the rings' centre zooms in there: the rings' box grows
  # 1.3 to 1.5 times (the rings keep their own size) and its centre stays under the cursor.
  cx=$((left + x1 + w1 / 2)) cy=$((top + y1 + h1 / 2))
  xdotool mousemove "$cx" "$cy" click 5
  sleep 2
  import -window root "$work/zoomed.png"
  read -r w2 h2 x2 y2 <<<"$(redbox "$work/zoomed.png" "$paint")"
  [ $((w2 * 10)) -ge $((w1 * 13)) ] && [ $((w2 * 10)) -le $((w1 * 15)) ] &&
    [ $((h2 * 10)) -ge $((h1 * 13)) ] && [ $((h2 * 10)) -le $((h1 * 15)) ] ||
    fail "one wheel notch took the rings from ${w1}x$h1 to ${w2}x$h2"
  dx=$((left + x2 + w2 / 2 - cx)) dy=$((top + y2 + h2 / 2 - cy))
  [ "${dx#-}" -le 3 ] && [ "${dy#-}" -le 3 ] ||
    fail "the wheel zoom moved the rings' centre by ($dx, $dy) away from the cursor"

  # A double click on the second reference's line brings its ring to the paint area's middle.
  middle="40x40+$((left + pw / 2 - 20))+$((top + ph / 2 - 20))"
  [ "$(red "$work/zoomed.png" "$middle")" -eq 0 ] || fail "a ring lies in the middle already"
  xdotool mousemove $((left + WIDTH - 120)) $((top + 88 + 2 + 14 * 2 + 7)) click --repeat 2 --delay 80 1
  sleep 2
  import -window root "$work/jumped.png"
  [ "$(red "$work/jumped.png" "$middle")" -gt 30 ] ||
    fail "the list double click left the middle of the paint area without a ring"
  read -r w3 h3 x3 y3 <<<"$(redbox "$work/jumped.png" "$middle")"
  dx=$((x3 + w3 / 2 - 20)) dy=$((y3 + h3 / 2 - 20))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    fail "the ring the double click centred is ($dx, $dy) pixels off the middle"

  # Resizing the window keeps the view's centre and scale: once the resizing has rested, the
  # picture is drawn anew over the whole new paint area (its aqua frame, the outermost aqua
  # pixels, lies along the new area's edges as in the first picture, one pixel inside at the right
  # and the bottom; no frame line is left at the old right edge) and the centred ring lies in its
  # middle again, so that what is seen is what is picked. Enlarged first, then back to the first
  # size, which ＯＫ then stores.
  aqua() {
    convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(0,255,255)' -fill white \
      -opaque 'rgb(0,255,255)' -format "$3" info:
  }
  eval "$(xdotool getwindowgeometry --shell "$id")"
  for size in "760 620 enlarged" "$WIDTH $HEIGHT restored"; do
    read -r want_w want_h name <<<"$size"
    old_pw=$pw
    xdotool windowsize "$id" "$want_w" "$want_h"
    for _ in $(seq 20); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH $HEIGHT" = "$want_w $want_h" ] && break
      sleep 0.5
    done
    [ "$WIDTH $HEIGHT" = "$want_w $want_h" ] || fail "$name: the window is ${WIDTH}x$HEIGHT"
    pw=$((WIDTH - 185 - 3)) ph=$((HEIGHT - 41 - 16))
    frame="$((pw - 1))x$((ph - 1))+0+0"
    framed() { [ "$(aqua "$1" "${WIDTH}x$ph+$left+$top" '%@')" = "$frame" ]; }
    shoot_until "$work/$name.png" framed "$work/$name.png" ||
      fail "$name: the frame is $(aqua "$work/$name.png" "${WIDTH}x$ph+$left+$top" '%@'), not $frame"
    sleep 1
    import -window root "$work/$name.png"
    framed "$work/$name.png" || fail "$name: the frame moved after the redraw"
    # Grid lines cross the frame: a frame line is most, not all, of its column aqua.
    column() { aqua "$work/$name.png" "1x$ph+$((left + $1 - 2))+$top" '%[fx:round(mean*h)]'; }
    [ "$(column "$pw")" -ge $((ph * 3 / 4)) ] || fail "$name: no frame line along the right edge"
    if [ "$old_pw" -lt "$pw" ]; then
      [ "$(column "$old_pw")" -lt $((ph / 2)) ] || fail "$name: the old frame is left inside the picture"
    fi
    middle="40x40+$((left + pw / 2 - 20))+$((top + ph / 2 - 20))"
    [ "$(red "$work/$name.png" "$middle")" -gt 30 ] || fail "$name: no ring in the middle"
    read -r w4 h4 x4 y4 <<<"$(redbox "$work/$name.png" "$middle")"
    dx=$((x4 + w4 / 2 - 20)) dy=$((y4 + h4 / 2 - 20))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
      fail "$name: the centred ring is ($dx, $dy) pixels off the middle"
  done

  xdotool key Return
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && fail "Enter did not close the window"
  wait "$pid" || fail "Vesk.exe exited with status $?"
  expected=$(printf '\xef\xbb\xbf50\r\n50\r\n480\r\n480\r\n1\r\n10\r\n185\r\n200\r\n' | od -c)
  [ -f Vesk.dat ] || fail "ＯＫ wrote no Vesk.dat beside Vesk.exe"
  [ "$(od -c <Vesk.dat)" = "$expected" ] || fail "Vesk.dat after ＯＫ: $(od -c <Vesk.dat)"

  # Bad input. Each run starts Vesk.exe in a folder of its own and waits for its window.
  start_in() {
    local folder=$1
    shift
    (cd "$folder" && exec "$wine_run" "$prefix" ./Vesk.exe "$@") >>"$work/vesk.log" 2>&1 &
    pid=$!
    id=$(timeout 90 xdotool search --sync --onlyvisible --name 'Vesk' | head -1) ||
      fail "no window appeared in $folder"
    # Without a window manager a new window gets the keyboard only when asked.
    xdotool windowfocus --sync "$id" 2>/dev/null || true
  }
  wait_end() {
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "$1 did not close the window"
    wait "$pid" || fail "Vesk.exe exited with status $? after $1"
  }
  # The window lies on the screen and its paint area, at the client's top left, shows the white
  # background of the preview.
  drawn() {
    white_corner() {
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$(convert "$1" -format "%[hex:p{$((X + 5)),$((Y + 5))}]" info:)" = FFFFFF ]
    }
    shoot_until "$work/$1.png" white_corner "$work/$1.png" || fail "$1: the paint area was not drawn"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1024 ] && [ $((Y + HEIGHT)) -le 768 ] ||
      fail "$1: the window is ${WIDTH}x$HEIGHT+$X+$Y, off the screen"
  }

  # Garbage for the exchange file and for the settings (letters, then a million lines): the
  # window opens on the screen and draws; ＯＫ writes eight good lines over the garbage. (The
  # exchange file's garbage holds no NUL byte: such a file is refused as not text, unit-tested.)
  mkdir -p "$work/garbage"
  cp Vesk.exe "$work/garbage/"
  for i in $(seq 3000); do printf '\x01\xff\x1b[31m\x81\x40%s\r' "$i"; done >"$work/garbage/JWC_TEMP.TXT"
  printf 'hq\r\nlc%0100000d\r\n ci 1e308 -1e308 nan 5 0 360\r\nch 0 0 1 0 "\xff\xfe\r\n' 0 \
    >>"$work/garbage/JWC_TEMP.TXT"
  { printf 'left\r\n\xff\xfe\x00top\r\n'; seq 1000000; } >"$work/garbage/Vesk.dat"
  start_in "$work/garbage"
  drawn garbage
  xdotool key Return
  wait_end "Enter on garbage input"
  [ "$(wc -l <"$work/garbage/Vesk.dat")" -eq 8 ] ||
    fail "ＯＫ did not write eight lines over the garbage settings"

  # A drawing file cut short: the message box names the fault, the window stays.
  mkdir -p "$work/badjww"
  cp Vesk.exe "$work/badjww/"
  head -c 300 "$jww" >"$work/badjww/bad.jww"
  start_in "$work/badjww" bad.jww
  shoot_until "$work/bad-jww.png" boxed || fail "no message box for a drawing that cannot be read"
  close_box
  kill -0 "$pid" 2>/dev/null || fail "the window ended after the message about bad.jww"
  xdotool key alt+F4
  wait_end "Alt+F4"
  [ ! -e "$work/badjww/Vesk.dat" ] || fail "closing without ＯＫ wrote Vesk.dat"

  # A program folder that cannot be written (Program Files) and no JWC_TEMP.TXT: the window
  # opens empty with a message, and ＯＫ keeps the settings in %APPDATA%\Vesk.
  if [ -n "$readonly" ]; then
    appdata=$("$wine_run" "$prefix" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
    appdata_unix=$("$wine_run" "$prefix" winepath -u "$appdata" 2>/dev/null | tr -d '\r')
    rm -f "$appdata_unix/Vesk/Vesk.dat"
    start_in "$readonly"
    drawn readonly
    # The missing exchange file is told in a message box first.
    shoot_until "$work/readonly-box.png" boxed || fail "no message box for the missing JWC_TEMP.TXT"
    close_box
    xdotool key Return
    wait_end "Enter in a read-only folder"
    [ -f "$appdata_unix/Vesk/Vesk.dat" ] || fail "no Vesk.dat in $appdata_unix/Vesk"
  fi
  echo "Vesk.exe checks passed; screenshots in $work"
  exit 0
fi

wine_run=$(realpath "$1") prefix=$2 vesk=$3 cli=$4 example=$5 work=$6
for tool in xvfb-run Xvfb xdotool import convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/deps.sh installs xvfb, xauth, xdotool and imagemagick)"
    exit 77
  fi
done
umount "$work/readonly" 2>/dev/null || true
rm -rf "$work"
mkdir -p "$work/app"
cp "$vesk" "$work/app/Vesk.exe"
cp "$cli" "$work/vesk-cli.exe"
cp "$example" "$work/app/JWC_TEMP.TXT"
# A read-only program folder needs a read-only bind mount (root on Linux).
readonly=
mkdir -p "$work/readonly-source" "$work/readonly"
cp "$vesk" "$work/readonly-source/Vesk.exe"
if mount --bind "$work/readonly-source" "$work/readonly" 2>/dev/null; then
  trap 'umount "$work/readonly"' EXIT
  if mount -o remount,ro,bind "$work/readonly" 2>/dev/null; then
    readonly=$work/readonly
  fi
fi
[ -n "$readonly" ] || echo "NOTE: no read-only bind mount here; the read-only folder case is left out"
export readonly
xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/xvfb_window.sh" --inside "$wine_run" "$prefix" "$work" \
  "$here/../fixtures/jww/Test1.jww"
