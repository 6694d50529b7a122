#!/usr/bin/env bash
# Runs Windows test programs under 64-bit Wine in a prefix of their own.
#
#   scripts/wine-run.sh PREFIX PROGRAM [ARGUMENTS]   runs PROGRAM in PREFIX, making it on first use
#   scripts/wine-run.sh PREFIX --fresh               stops PREFIX's Wine and makes it anew
#   scripts/wine-run.sh PREFIX --remove              stops PREFIX's Wine and deletes it
#
# A new prefix is quiet and quick: no Mono or Gecko prompts, no debug output. It gets the IPA
# fonts and maps the faces that drawings name (ＭＳ ゴシック, ＭＳ 明朝 and their P forms) to them.
set -euo pipefail

prefix=${1:?usage: wine-run.sh PREFIX PROGRAM [ARGUMENTS] | --fresh | --remove}
shift
case "$prefix" in
  /*) ;;
  *) prefix="$PWD/$prefix" ;;
esac
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
marker="$prefix/.vesk-test-prefix"

stop_and_delete() {
  if [ -e "$prefix" ]; then
    if [ ! -e "$marker" ] && [ -n "$(ls -A "$prefix" 2>/dev/null)" ]; then
      echo "wine-run: $prefix was not made by this script; not deleting it" >&2
      exit 1
    fi
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    rm -rf "$prefix"
  fi
}

make_prefix() {
  mkdir -p "$prefix"
  touch "$marker"
  "$wine" wineboot --init >/dev/null 2>&1
  local fonts="$prefix/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/fonts/opentype/ipafont-gothic/ipag*.ttf \
    /usr/share/fonts/opentype/ipafont-mincho/ipam*.ttf "$fonts/"
  # regedit reads UTF-16 files with a byte-order mark; the face names are Japanese.
  local reg="$prefix/vesk-fonts.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n'
    printf '"IPAGothic (TrueType)"="ipag.ttf"\r\n"IPAPGothic (TrueType)"="ipagp.ttf"\r\n'
    printf '"IPAMincho (TrueType)"="ipam.ttf"\r\n"IPAPMincho (TrueType)"="ipamp.ttf"\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    printf '"ＭＳ ゴシック"="IPAGothic"\r\n"MS Gothic"="IPAGothic"\r\n'
    printf '"ＭＳ Ｐゴシック"="IPAPGothic"\r\n"MS PGothic"="IPAPGothic"\r\n'
    printf '"ＭＳ 明朝"="IPAMincho"\r\n"MS Mincho"="IPAMincho"\r\n'
    printf '"ＭＳ Ｐ明朝"="IPAPMincho"\r\n"MS PMincho"="IPAPMincho"\r\n'
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  "$wine" regedit /S "$(printf 'Z:%s' "$reg" | tr / '\\')" >/dev/null 2>&1
  "$wineserver" -w
  touch "$prefix/.ready"
}

case "${1:-}" in
  --fresh)
    stop_and_delete
    make_prefix
    exit 0
    ;;
  --remove)
    stop_and_delete
    exit 0
    ;;
esac

if [ ! -e "$prefix/.ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    [ -e "$prefix/.ready" ] || { stop_and_delete; make_prefix; }
  ) 9>"$prefix.lock"
fi
exec "$wine" "$@"
