#!/usr/bin/env bash
# vesk-cli list --recursive on project folders that fight back: folders that cannot be read or
# searched, links to folders and link loops, paths the system refuses, names that are not UTF-8,
# relative picture names without a drive for the drawing, and the arguments around them.
# Usage: folder_checks.sh VESK-CLI JWW-FIXTURES WORK
set -uo pipefail
cli=$1
jww=$2
work=$3
rm -rf "$work"
mkdir -p "$work/cwd"
chmod 755 "$work"
cd "$work/cwd" || exit 1
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# expect_status WHAT STATUS COMMAND...: runs the command with a time limit.
expect_status() {
  local what=$1 want=$2
  shift 2
  timeout 120 "$@" >"$work/out.txt" 2>"$work/err.txt"
  local got=$?
  [ "$got" = "$want" ] || fail "$what: exit status $got, expected $want; stderr: $(cat "$work/err.txt")"
}
expect_err() {
  grep -qF -- "$2" "$work/err.txt" || fail "$1: no '$2' in: $(cat "$work/err.txt")"
}
expect_out() {
  grep -qF -- "$2" "$work/out.txt" || fail "$1: no '$2' in: $(cat "$work/out.txt")"
}

# No Wine prefix at all: a drawing's relative names can only be found beside it.
export WINEPREFIX=$work/no-prefix
# A drawing whose two pictures are all there: an absolute name, ○ only through a prefix, so the
# drawings here are copies of one with no picture, and of one with a relative name.
plain=$jww/Test1.jww
refs=$jww/imgtest-refs.jww # C:\work\img\pic_abs.bmp and sub\pic_rel.bmp

# Permissions bind only an unprivileged user: as root the checks that need them run as nobody.
as_user=()
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    as_user=(skip)
  fi
fi

# A folder that cannot be read and one that can be read but not searched: both named, counted,
# exit 2; --fail-on-missing never says all is well.
p=$work/perm
mkdir -p "$p/a" "$p/locked" "$p/listonly"
cp "$plain" "$p/a/one.jww"
cp "$plain" "$p/locked/two.jww"
cp "$plain" "$p/listonly/three.jww"
chmod 000 "$p/locked"
chmod 744 "$p/listonly"
if [ "${as_user[0]:-}" != skip ]; then
  expect_status "unreadable folders" 2 "${as_user[@]}" "$cli" list -r "$p" --fail-on-missing
  expect_err "unreadable folder" "$p/locked: cannot be read ("
  expect_err "folder without search" "$p/listonly/three.jww: cannot be "
  expect_err "summary" "drawings 1, unreadable 2,"
  grep -qF "no such file" "$work/err.txt" && fail "a drawing that cannot be reached is called missing"
  expect_status "file in a folder without search" 2 "${as_user[@]}" "$cli" list "$p/listonly/three.jww"
  expect_err "file in a folder without search" "$p/listonly/three.jww: cannot be read (no access"
fi
chmod 755 "$p/locked" "$p/listonly"

# Links to folders are followed, once per real folder: a loop ends with a note, not a hang.
l=$work/links
mkdir -p "$l/real" "$l/top"
cp "$plain" "$l/real/linked.jww"
ln -s ../real "$l/top/via-link"
ln -s ../top "$l/real/loop"
ln -s ../nowhere "$l/top/dangling"
expect_status "links" 2 "$cli" list -r "$l/top"
expect_err "followed link" "$l/top/via-link/linked.jww: references 0"
expect_err "loop" "$l/top/via-link/loop: link to a folder already searched"
expect_err "dangling link" "$l/top/dangling: link that leads nowhere"
expect_err "links summary" "drawings 1, unreadable 1,"
rm "$l/top/dangling"

# A folder the system refuses to open (its path is longer than a path may be), then a drawing
# after it: the folder is named and the walk goes on.
d=$work/deep
mkdir -p "$d"
cp "$plain" "$d/zz-after.jww"
(
  cd "$d" || exit 1
  for i in $(seq 1 40); do
    name=$(printf 'x%.0s' $(seq 1 200))
    mkdir "$name" && cd "$name" || exit 1
  done
)
expect_status "too deep a folder" 2 "$cli" list -r "$d" --fail-on-missing
expect_err "too deep a folder" "(File name too long)"
expect_err "after the deep folder" "zz-after.jww: references 0"
rm -rf "$d" 2>/dev/null || (cd "$d" && find . -depth -delete)

# Files and folders mixed; a missing folder among several is named and the others are read.
expect_status "mixed and missing" 2 "$cli" list "$plain" -r "$l/real" "$work/no-such-folder"
expect_err "missing folder" "$work/no-such-folder: no such folder"
expect_out "file beside folders" "$plain:"
expect_out "folder beside files" "$l/real/linked.jww:"
expect_err "mixed summary" "drawings 2, unreadable 1,"

# "--" ends the options: a file may begin with "-".
cp "$plain" "$work/cwd/-r.jww"
expect_status "--" 0 "$cli" list -- -r.jww
expect_out "--" "画像参照文字数：0"
expect_status "list -- --help is a file" 2 "$cli" list -- --help
expect_err "list -- --help" "--help: no such file"
expect_status "list --help" 0 "$cli" list --help
expect_out "list --help" "--recursive"
expect_status "--help" 0 "$cli" --help
expect_out "--help" "--recursive"

# Relative names lie beside the drawing: not found in the current folder, found beside it.
r=$work/rel
mkdir -p "$r/sub" "$work/cwd/sub"
cp "$refs" "$r/refs.jww"
: >"$work/cwd/sub/pic_rel.bmp"
expect_status "relative name, decoy in the current folder" 0 "$cli" list "$r/refs.jww"
expect_out "decoy" "sub\\pic_rel.bmp　×"
rm "$work/cwd/sub/pic_rel.bmp"
: >"$r/sub/PIC_REL.bmp"
expect_status "relative name beside the drawing" 0 "$cli" list "$r/refs.jww"
expect_out "beside" "sub\\pic_rel.bmp　○"
# A prefix with C: but no Z: gives no Windows name either.
mkdir -p "$work/prefix/dosdevices" "$work/prefix/drive_c"
ln -s ../drive_c "$work/prefix/dosdevices/c:"
WINEPREFIX=$work/prefix expect_status "relative name, prefix without z:" 0 "$cli" list "$r/refs.jww"
expect_out "prefix without z:" "sub\\pic_rel.bmp　○"

# Names that are not UTF-8 (Shift-JIS from an old archive): read, shown escaped, and JSON and
# CSV stay valid UTF-8.
sjis=$'\x83e\x83X\x83g'
n=$work/names
mkdir -p "$n/$sjis/sub"
cp "$refs" "$n/$sjis/$sjis.jww"
: >"$n/$sjis/sub/pic_rel.bmp"
expect_status "Shift-JIS names" 0 "$cli" list -r "$n"
expect_out "escaped name" "$n/\\x83e\\x83X\\x83g/\\x83e\\x83X\\x83g.jww:"
expect_out "relative name in a Shift-JIS folder" "sub\\pic_rel.bmp　○"
iconv -f UTF-8 -t UTF-8 "$work/out.txt" >/dev/null 2>&1 || fail "the text list is not UTF-8"
iconv -f UTF-8 -t UTF-8 "$work/err.txt" >/dev/null 2>&1 || fail "the progress is not UTF-8"
expect_status "Shift-JIS names, JSON" 0 "$cli" list -r "$n" --format json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1], encoding="utf-8")); sys.exit(0 if d[0]["file"].endswith("\\x83e\\x83X\\x83g.jww") else 1)' \
  "$work/out.txt" || fail "JSON with a Shift-JIS name: $(cat -v "$work/out.txt" | head -5)"
expect_status "Shift-JIS names, CSV" 0 "$cli" list -r "$n" --format csv
iconv -f UTF-8 -t UTF-8 "$work/out.txt" >/dev/null 2>&1 || fail "the CSV is not UTF-8"

# Standard input is held to the size of the largest drawing read from a file.
expect_status "endless standard input" 2 bash -c "exec \"\$0\" list - </dev/zero" "$cli"
expect_err "endless standard input" "standard input: cannot be read"

cd / && rm -rf "$work"
[ "$failures" = 0 ] || exit 1
