#!/usr/bin/env bash
# The BATs as Jw_cad reads them: CP932 text with CR LF on every line, the control lines (a "#"
# among a line's first 10 bytes) all at the top, starting with "#jww", and the same in both BATs.
# usage: bat_format_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
src=$1

control_lines() {
  LC_ALL=C awk '{ if (index(substr($0, 1, 10), "#") > 0) print NR ": " $0 }' "$1"
}

for bat in "$src/jwcad/wine/VESK.BAT.in" "$src/jwcad/windows/VESK.BAT"; do
  iconv -f CP932 -t UTF-8 "$bat" >/dev/null 2>&1 || fail "$bat is not CP932 text"
  lines=$(LC_ALL=C grep -c '' "$bat")
  [ "$(LC_ALL=C grep -c $'\r$' "$bat")" = "$lines" ] || fail "$bat has lines without CR LF"
  [ -z "$(tail -c 2 "$bat" | LC_ALL=C tr -d '\r\n')" ] || fail "$bat does not end with CR LF"
  control=$(control_lines "$bat")
  [ "$(printf '%s\n' "$control" | head -n 1)" = $'1: @REM #jww\r' ] ||
    fail "$bat does not begin with the control line #jww"
  [ "$(printf '%s\n' "$control" | cut -d: -f1 | tr '\n' ' ')" = \
    "$(seq 1 "$(printf '%s\n' "$control" | wc -l)" | tr '\n' ' ')" ] ||
    fail "$bat has control lines below its top block: $control"
done
[ "$(control_lines "$src/jwcad/wine/VESK.BAT.in")" = \
  "$(control_lines "$src/jwcad/windows/VESK.BAT")" ] || fail "the two BATs differ in control lines"

echo "BAT format: all checks passed"
