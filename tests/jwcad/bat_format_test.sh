#!/usr/bin/env bash
# The BATs as Jw_cad reads them: CP932 text with CR LF on every line; the first line is the
# description that Jw_cad's BAT list shows, then "@echo off"; then the control lines, each written
# "REM #xx" (Jw_cad ignores "@REM #xx"), from #jww to #e, asking for the file name, a range or the
# whole drawing, and every layer group, with no indicated points; the same control lines under
# Wine and on Windows.
# usage: bat_format_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
src=$1

# The lines that Jw_cad may take for control lines: a "#" among the first 10 bytes.
control_lines() {
  LC_ALL=C awk '{ sub(/\r$/, ""); if (index(substr($0, 1, 10), "#") > 0) print NR ": " $0 }' "$1"
}

# check_bat FILE H_LINE: FILE is a well-formed BAT that selects with H_LINE (#h1 or #h4).
check_bat() {
  local bat=$1 h=$2
  iconv -f CP932 -t UTF-8 "$bat" >/dev/null 2>&1 || fail "$bat is not CP932 text"
  local lines
  lines=$(LC_ALL=C grep -c '' "$bat")
  [ "$(LC_ALL=C grep -c $'\r$' "$bat")" = "$lines" ] || fail "$bat has lines without CR LF"
  [ -z "$(tail -c 2 "$bat" | LC_ALL=C tr -d '\r\n')" ] || fail "$bat does not end with CR LF"

  local text
  text=$(iconv -f CP932 -t UTF-8 "$bat" | tr -d '\r')
  [[ "$(sed -n 1p <<<"$text")" == "@REM Vesk 画像参照チェック（"*"）" ]] ||
    fail "$bat does not begin with its description: $(sed -n 1p <<<"$text")"
  [ "$(sed -n 2p <<<"$text")" = "@echo off" ] || fail "$bat: the second line is not @echo off"
  ! grep -iq '^@rem #' <<<"$text" || fail "$bat has @REM control lines, which Jw_cad ignores"

  local control
  control=$(control_lines "$bat")
  # Every control line reads "REM #xx", one after another from line 3, #jww first and #e last.
  local bad
  bad=$(grep -v '^[0-9]*: REM #' <<<"$control" || true)
  [ -z "$bad" ] || fail "$bat has control lines not written 'REM #': $bad"
  [ "$(cut -d: -f1 <<<"$control" | tr '\n' ' ')" = \
    "$(seq 3 $(($(wc -l <<<"$control") + 2)) | tr '\n' ' ')" ] ||
    fail "$bat has control lines outside one block below @echo off: $control"
  local codes
  codes=$(LC_ALL=C sed 's/^[0-9]*: REM #\([a-z0-9]*\).*/\1/' <<<"$control" | tr '\n' ' ')
  [[ "$codes" == "jww "*" e " ]] || fail "$bat: the control lines run $codes, not from #jww to #e"
  for required in cd hf g1 "$h"; do
    [[ " $codes" == *" $required "* ]] || fail "$bat lacks #$required: $codes"
  done
  [ "$(grep -o ' h[0-9] ' <<<" $codes" | wc -l)" = 1 ] || fail "$bat: more than one #h line: $codes"
  if [[ " $codes" == *" hc "* ]]; then
    [[ " $codes" == *" $h hc "* ]] || fail "$bat: #hc does not follow #$h at once: $codes"
  fi
  [[ " $codes" != *" "[012]" "* ]] || fail "$bat asks for indicated points: $codes"
}

check_bat "$src/jwcad/windows/VESK.BAT" h1
check_bat "$src/jwcad/windows/VESKALL.BAT" h4
check_bat "$src/jwcad/wine/VESK.BAT.in" h1
check_bat "$src/jwcad/wine/VESKALL.BAT.in" h4
# The range BAT tells the user what to select.
LC_ALL=C grep -q ': REM #hc ..' <<<"$(control_lines "$src/jwcad/windows/VESK.BAT")" ||
  fail "VESK.BAT has no prompt for the range"
for bat in VESK VESKALL; do
  [ "$(control_lines "$src/jwcad/wine/$bat.BAT.in")" = \
    "$(control_lines "$src/jwcad/windows/$bat.BAT")" ] ||
    fail "the Wine and Windows $bat.BAT differ in control lines"
  [ "$(head -n 1 "$src/jwcad/wine/$bat.BAT.in")" = "$(head -n 1 "$src/jwcad/windows/$bat.BAT")" ] ||
    fail "the Wine and Windows $bat.BAT differ in description"
done

echo "BAT format: all checks passed"
