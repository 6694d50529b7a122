#!/usr/bin/env bash
# VESK.BAT for Windows as installed, run by Wine's cmd as Jw_cad runs it: it must start Vesk.exe beside it (a
# stand-in built with mingw-w64 that takes 3 s) in its own folder, and end only after Vesk.exe.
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
cp "$work/install/share/vesk/jwcad/windows/VESK.BAT" "$folder/VESK.BAT"
cp "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT"

started=$(date +%s)
status=0
(cd "$folder" && timeout 120 wine cmd /c 'C:\Program Files\jww\VESK.BAT' </dev/null) \
  >"$work/cmd.out" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the BAT ended with status $status: $(cat "$work/cmd.out")"
[ -f "$folder/standin.txt" ] || fail "the BAT ended before Vesk.exe did: $(cat "$work/cmd.out")"
[ "$(tr -d '\r' <"$folder/standin.txt")" = 'C:\Program Files\jww'$'\n0' ] ||
  fail "Vesk.exe should run in the BAT's folder with no arguments: $(cat "$folder/standin.txt")"
[ $(($(date +%s) - started)) -ge 3 ] || fail "the BAT did not wait for Vesk.exe's 3 s"
cmp -s "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT" || fail "JWC_TEMP.TXT changed"

echo "VESK.BAT for Windows: all checks passed"
