#!/usr/bin/env bash
# VESK.BAT for Wine as installed, run by Wine's cmd as Jw_cad runs it: in its own folder on drive C:, beside
# JWC_TEMP.TXT. The launcher must start vesk (here a stand-in that records its arguments) on the
# exchange file's host path, the BAT must wait for vesk's end and then end, and JWC_TEMP.TXT must
# come out byte for byte as it went in.
# usage: wine_bat_test.sh SOURCE_DIR CMAKE BUILD_DIR PREFIX WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_wine
src=$1 work=$5
use_prefix "$4"

fresh_dir "$work"
install_vesk "$2" "$3" "$work/install"
stand_in "$work/install/bin/vesk" "printf '%s\\n' \"\$@\" >'$work/record'
sleep 3
echo ended >>'$work/record'
exit 3"

# A folder with a blank and Japanese in its name, as Jw_cad's folders often have.
windows_folder='C:\jww\外部 変形'
folder="$WINEPREFIX/drive_c/jww/外部 変形"
fresh_dir "$folder"
cp "$work/install/share/vesk/jwcad/wine/VESK.BAT" "$folder/VESK.BAT"
cp "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT"
# A flag left by an earlier run that was cut short must not end the BAT before vesk does.
echo 0 >"$folder/VESK.END"

# run_bat: Wine's cmd runs the BAT in its folder, as Jw_cad does with "#cd"; sets status.
run_bat() {
  status=0
  (cd "$folder" && timeout 120 wine cmd /c "$windows_folder\\VESK.BAT" </dev/null) \
    >"$work/cmd.out" 2>&1 || status=$?
}

started=$(date +%s)
run_bat
[ "$status" != 124 ] || fail "the BAT did not end within 120 s"
[ "$status" = 0 ] || fail "the BAT ended with status $status: $(cat "$work/cmd.out")"
[ -f "$work/record" ] || fail "the launcher did not start vesk: $(cat "$work/cmd.out")"
[ "$(head -n 1 "$work/record")" -ef "$folder/JWC_TEMP.TXT" ] ||
  fail "vesk got $(head -n 1 "$work/record"), not the host path of $folder/JWC_TEMP.TXT"
grep -qx ended "$work/record" || fail "the BAT ended before vesk did"
[ $(($(date +%s) - started)) -ge 3 ] || fail "the BAT did not wait for vesk's 3 s"
[ ! -e "$folder/VESK.END" ] || fail "the BAT left its flag file behind"
cmp -s "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT" || fail "JWC_TEMP.TXT changed"

# A launcher that is not there: the BAT says so and ends instead of waiting for ever.
LC_ALL=C sed -i "s|$work/install/bin/vesk-jwcad|$work/missing/vesk-jwcad|" "$folder/VESK.BAT"
run_bat
[ "$status" = 1 ] || fail "with no launcher the BAT should end with status 1, not $status"
grep -q "missing/vesk-jwcad" "$work/cmd.out" || fail "the BAT did not name the missing launcher"

echo "VESK.BAT for Wine: all checks passed"
