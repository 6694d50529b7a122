#!/usr/bin/env bash
# The BATs for Windows as installed, run under Wine's cmd by a stand-in Jw_win.exe that writes a
# real exchange file of Jw_cad beside them: each must start Vesk.exe beside it (a stand-in built
# with mingw-w64 that takes 3 s) in its own folder, end only after Vesk.exe, and leave
# JWC_TEMP.TXT as it was.
# usage: windows_bat_test.sh SOURCE_DIR CMAKE BUILD_DIR PREFIX WORK_DIR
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
folder="$WINEPREFIX/drive_c/Program Files/jww"
fresh_dir "$folder"
"$compiler" -O1 -static -o "$folder/Vesk.exe" "$(dirname "$0")/standin_vesk.cpp"
"$compiler" -O1 -static -municode -o "$folder/Jw_win.exe" "$(dirname "$0")/standin_jwcad.cpp"
cp "$work/install/share/vesk/jwcad/windows/"VESK*.BAT "$folder/"
fixtures=$src/tests/fixtures/control-lines
cp "$fixtures/"imgtest-groups.*.txt "$folder/"

for run in VESK.BAT:imgtest-groups.B0.txt VESKALL.BAT:imgtest-groups.XH4.txt; do
  bat=${run%%:*} sample=${run#*:}
  rm -f "$folder/standin.txt"
  started=$(date +%s)
  status=0
  (cd "$WINEPREFIX/drive_c" && timeout 120 wine 'C:\Program Files\jww\Jw_win.exe' \
    "C:\\Program Files\\jww\\$sample" "C:\\Program Files\\jww\\$bat" </dev/null) \
    >"$work/cmd.out" 2>&1 || status=$?
  [ "$status" = 0 ] || fail "$bat ended with status $status: $(cat "$work/cmd.out")"
  [ -f "$folder/standin.txt" ] || fail "$bat ended before Vesk.exe did: $(cat "$work/cmd.out")"
  [ "$(tr -d '\r' <"$folder/standin.txt")" = 'C:\Program Files\jww'$'\n0' ] ||
    fail "$bat: Vesk.exe should run in the BAT's folder with no arguments: $(cat "$folder/standin.txt")"
  [ $(($(date +%s) - started)) -ge 3 ] || fail "$bat did not wait for Vesk.exe's 3 s"
  cmp -s "$fixtures/$sample" "$folder/JWC_TEMP.TXT" || fail "$bat: JWC_TEMP.TXT changed"
done

echo "BATs for Windows: all checks passed"
