# Shared by the Jw_cad tests: failing with a message, a fresh work folder, the launcher and the BAT
# as installed, and Wine. Sourced, not run.

skip_status=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# fresh_dir DIR: DIR, emptied.
fresh_dir() {
  rm -rf "$1"
  mkdir -p "$1"
}

# install_vesk CMAKE BUILD_DIR DEST: Vesk installed from BUILD_DIR into DEST by cmake --install.
install_vesk() {
  "$1" --install "$2" --prefix "$3" >/dev/null || fail "cmake --install into $3 failed"
}

# stand_in FILE BODY: a shell script FILE that runs BODY.
stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}

# Wine, 64-bit only, without the dialogs that offer Mono and Gecko, quiet, and in a UTF-8 locale
# so that Japanese folder names survive the way between Windows and Linux programs.
need_wine() {
  if ! command -v wine >/dev/null 2>&1; then
    echo "SKIPPED: Wine is not installed (scripts/deps.sh installs wine and wine64)"
    exit "$skip_status"
  fi
  export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
}

# use_prefix DIR: the Wine prefix that the fixture test jwcad.wine_prefix made in DIR.
use_prefix() {
  export WINEPREFIX=$1
  [ -d "$1/dosdevices/c:" ] || fail "no Wine prefix in $1 (made by the test jwcad.wine_prefix)"
}
