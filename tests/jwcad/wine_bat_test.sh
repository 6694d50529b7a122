#!/usr/bin/env bash
# The BATs for Wine as installed, run end to end under Wine's cmd: a stand-in Jw_win.exe writes a
# real exchange file of Jw_cad beside the BAT and runs it as Jw_cad does. The launcher must start
# vesk (here a stand-in that records its arguments) on the exchange file's host path, the BAT must
# wait for vesk's end and then end, and JWC_TEMP.TXT must come out byte for byte as it went in.
# usage: wine_bat_test.sh SOURCE_DIR CMAKE BUILD_DIR PREFIX WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_wine
src=$1 work=$5
use_prefix "$4"
compiler=x86_64-w64-mingw32-g++
if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "SKIPPED: $compiler is missing (scripts/deps.sh installs g++-mingw-w64-x86-64-posix)"
  exit "$skip_status"
fi

fresh_dir "$work"
install_vesk "$2" "$3" "$work/install"
stand_in "$work/install/bin/vesk" "printf '%s\\n' \"\$@\" >'$work/record'
sleep 3
echo ended >>'$work/record'
exit 3"
mkdir -p "$WINEPREFIX/drive_c/jww"
"$compiler" -O1 -static -municode -o "$WINEPREFIX/drive_c/jww/Jw_win.exe" \
  "$(dirname "$0")/standin_jwcad.cpp"
fixtures=$src/tests/fixtures/control-lines

# A folder with a blank and Japanese in its name, as Jw_cad's folders often have.
windows_folder='C:\jww\外部 変形'
folder="$WINEPREFIX/drive_c/jww/外部 変形"
fresh_dir "$folder"
cp "$work/install/share/vesk/jwcad/wine/"VESK*.BAT "$folder/"
cp "$fixtures/"imgtest-groups.*.txt "$WINEPREFIX/drive_c/jww/"

# run_jwcad BAT SAMPLE: the stand-in Jw_cad runs BAT on the exchange file SAMPLE; sets status.
run_jwcad() {
  status=0
  rm -f "$work/record"
  (cd "$WINEPREFIX/drive_c" && timeout 120 wine 'C:\jww\Jw_win.exe' "C:\\jww\\$2" \
    "$windows_folder\\$1" </dev/null) >"$work/cmd.out" 2>&1 || status=$?
}

# Each BAT with the file Jw_cad writes for it: a range, and the whole drawing.
for run in VESK.BAT:imgtest-groups.B0.txt VESKALL.BAT:imgtest-groups.XH4.txt; do
  bat=${run%%:*} sample=${run#*:}
  # A flag left by an earlier run that was cut short must not end the BAT before vesk does.
  echo 0 >"$folder/VESK.END"
  started=$(date +%s)
  run_jwcad "$bat" "$sample"
  [ "$status" != 124 ] || fail "$bat did not end within 120 s"
  [ "$status" = 0 ] || fail "$bat ended with status $status: $(cat "$work/cmd.out")"
  [ -f "$work/record" ] || fail "$bat: the launcher did not start vesk: $(cat "$work/cmd.out")"
  [ "$(head -n 1 "$work/record")" -ef "$folder/JWC_TEMP.TXT" ] ||
    fail "$bat: vesk got $(head -n 1 "$work/record"), not the host path of $folder/JWC_TEMP.TXT"
  grep -qx ended "$work/record" || fail "$bat ended before vesk did"
  [ $(($(date +%s) - started)) -ge 3 ] || fail "$bat did not wait for vesk's 3 s"
  [ ! -e "$folder/VESK.END" ] && [ ! -e "$folder/VESK.END.RUN" ] ||
    fail "$bat left its flag files behind"
  cmp -s "$fixtures/$sample" "$folder/JWC_TEMP.TXT" || fail "$bat: JWC_TEMP.TXT changed"
done

# A launcher that is not there: the BAT says so and ends instead of waiting for ever.
cp "$folder/VESK.BAT" "$work/VESK.BAT"
LC_ALL=C sed -i "s|$work/install/bin/vesk-jwcad|$work/missing/vesk-jwcad|" "$folder/VESK.BAT"
run_jwcad VESK.BAT imgtest-groups.B0.txt
[ "$status" = 1 ] || fail "with no launcher the BAT should end with status 1, not $status"
grep -q "missing/vesk-jwcad" "$work/cmd.out" || fail "the BAT did not name the missing launcher"

# A launcher that starts but never gets to the window (here one that ends at once): the BAT gives
# up waiting for it after some 30 s, says so, and ends.
stand_in "$work/quits" "exit 0"
cp "$work/VESK.BAT" "$folder/VESK.BAT"
LC_ALL=C sed -i "s|$work/install/bin/vesk-jwcad|$work/quits|" "$folder/VESK.BAT"
run_jwcad VESK.BAT imgtest-groups.B0.txt
[ "$status" = 1 ] || fail "with a launcher that never starts vesk the BAT should end with 1, not $status"
grep -q "$work/quits" "$work/cmd.out" || fail "the BAT did not name the launcher that failed"

echo "BATs for Wine: all checks passed"
