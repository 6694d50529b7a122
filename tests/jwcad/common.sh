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

# The launcher as installed: vesk-jwcad beside vesk-cli and a stand-in vesk.
# install_launcher BIN SOURCE_DIR CLI
install_launcher() {
  mkdir -p "$1"
  cp "$2/jwcad/vesk-jwcad" "$1/vesk-jwcad"
  chmod +x "$1/vesk-jwcad"
  ln -sf "$3" "$1/vesk-cli"
}

# The VESK.BAT for Wine as installed, with the launcher at LAUNCHER.
# wine_bat SOURCE_DIR LAUNCHER OUT
wine_bat() {
  LC_ALL=C sed "s|@VESK_JWCAD@|$2|g" "$1/jwcad/wine/VESK.BAT.in" >"$3"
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
