#!/usr/bin/env bash
# The Wine prefix that the Jw_cad tests share: "make DIR" boots a new 64-bit prefix in DIR,
# "remove DIR" stops its Wine server and deletes it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
need_wine
export WINEPREFIX=$2
case $1 in
  make)
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    timeout 300 wine wineboot --init >/dev/null 2>&1 || fail "wineboot could not make a prefix in $2"
    [ -d "$WINEPREFIX/dosdevices/c:" ] || fail "the new prefix $2 has no drive C:"
    echo "Wine prefix ready in $2"
    ;;
  remove)
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
  *) fail "usage: wine_prefix.sh make|remove DIR" ;;
esac
