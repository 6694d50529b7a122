#!/usr/bin/env bash
# The Windows programs run alone: every DLL they import is one that Windows itself has.
# Usage: imports_check.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
# Windows' own DLLs; anything else (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll,
# a Qt or an image library) would have to be shipped beside the program.
allowed='^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|uxtheme|version|ws2_32|bcrypt|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  [ -n "$dlls" ] || { echo "FAIL: no import table read from $program" >&2; status=1; continue; }
  foreign=$(grep -Ev "$allowed" <<<"$dlls" || true)
  if [ -n "$foreign" ]; then
    echo "FAIL: $(basename "$program") imports DLLs that Windows lacks: $(tr '\n' ' ' <<<"$foreign")" >&2
    status=1
  else
    echo "$(basename "$program") imports only: $(tr '\n' ' ' <<<"$dlls")"
  fi
done
exit "$status"
