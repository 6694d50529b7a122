#!/usr/bin/env bash
# vesk-cli against hostile surroundings: host files that are not files, outputs that cannot be
# written whole, names that are not UTF-8, control characters in a drawing, standard streams.
# Usage: hostile_checks.sh VESK-CLI EXAMPLE WORK
set -uo pipefail
cli=$1
example=$2
work=$3
rm -rf "$work"
mkdir -p "$work/prefix/dosdevices" "$work/prefix/drive_c/JWW"
ln -s ../drive_c "$work/prefix/dosdevices/c:"
export WINEPREFIX=$work/prefix
unset XDG_RUNTIME_DIR
cd "$work" || exit 1
cp "$example" in.txt
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# expect_status WHAT STATUS COMMAND...: runs the command with a time limit.
expect_status() {
  local what=$1 want=$2
  shift 2
  timeout 60 "$@" >out.bin 2>err.txt
  local got=$?
  [ "$got" = "$want" ] || fail "$what: exit status $got, expected $want; stderr: $(cat err.txt)"
}

# The host's registry and settings files as a folder, a FIFO or an endless device: the list
# comes all the same, without a crash or a hang.
printf 'WINE REGISTRY Version 2\n[Software\\\\Classes\\\\.jww]\n@="Jw.Doc"\n[Software\\\\Classes\\\\Jw.Doc\\\\shell\\\\open\\\\command]\n@="C:\\\\JWW\\\\Jw_win.exe %%1"\n' >prefix/system.reg
mkdir prefix/user.reg
expect_status "user.reg a folder" 0 "$cli" list in.txt --labels
grep -q '^C:\\JWW\\Jw_win.exe$' out.bin || fail "user.reg a folder: the host program from system.reg is missing"
rmdir prefix/user.reg
mkfifo prefix/user.reg prefix/drive_c/JWW/jw_win.jwf
expect_status "user.reg and jw_win.jwf FIFOs" 0 "$cli" list in.txt
rm prefix/user.reg prefix/drive_c/JWW/jw_win.jwf
ln -s /dev/zero prefix/user.reg
ln -s /dev/zero prefix/drive_c/JWW/jw_win.jwf
expect_status "user.reg and jw_win.jwf links to /dev/zero" 0 "$cli" list in.txt
rm prefix/user.reg prefix/drive_c/JWW/jw_win.jwf

# A write that fails part way keeps the previous picture and trace, and leaves no temporary file.
echo previous >out.png
echo previous >trace.txt
expect_status "render under a file-size limit" 2 bash -c "ulimit -f 8; exec \"\$0\" \"\$@\"" \
  "$cli" render in.txt -o out.png --trace trace.txt
[ "$(cat out.png)" = previous ] || fail "a failed write destroyed the previous picture"
[ "$(cat trace.txt)" = previous ] || fail "a failed write destroyed the previous trace"
ls | grep -q 'tmp-' && fail "a failed write left a temporary file: $(ls)"
grep -q 'cannot write the' err.txt || fail "a failed write is not reported: $(cat err.txt)"

# A picture larger than 8192x8192 pixels in all is refused before the drawing is even read: a
# message and status 2, the previous picture kept, no temporary file.
echo previous >big.png
expect_status "render --size over the limit" 2 "$cli" render missing.txt --size 16384x16384 -o big.png
grep -q "at most 67108864 pixels in all (8192x8192), not '16384x16384'" err.txt ||
  fail "a picture over the limit is not refused as such: $(cat err.txt)"
[ "$(cat big.png)" = previous ] || fail "a refused size destroyed the previous picture"
ls | grep -q 'tmp-' && fail "a refused size left a temporary file: $(ls)"
rm big.png

# A picture too large for the memory there is: a message and status 2, no picture, no crash.
# (AddressSanitizer reserves far more address space than any limit leaves: not under it.)
if ! grep -q __asan_init "$cli"; then
  expect_status "render without memory for the picture" 2 bash -c "ulimit -v 200000; exec \"\$0\" \"\$@\"" \
    "$cli" render in.txt --size 8192x8192 -o big.png
  grep -q 'not enough memory for a picture of 8192x8192' err.txt ||
    fail "a picture without memory is not reported: $(cat err.txt)"
  [ -e big.png ] && fail "a picture without memory was written"
fi

# A long render tells its progress on standard error, and one ended by SIGINT or SIGTERM leaves no
# temporary file. (A shell starts background commands with SIGINT ignored: the render gets it back
# as it would in a terminal.)
for sig in INT TERM; do
  rm -f big.png
  python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execvp(sys.argv[1], sys.argv[1:])' \
    "$cli" render in.txt --size 8192x8192 --search -o big.png 2>progress.txt &
  pid=$!
  for _ in $(seq 1 300); do
    compgen -G 'big.png.tmp-*' >/dev/null && grep -q '^vesk-cli: render: [a-z ]*, [0-9]* s$' progress.txt &&
      break
    sleep 0.1
  done
  compgen -G 'big.png.tmp-*' >/dev/null || fail "SIG$sig: the render made no temporary file to test with"
  grep -q '^vesk-cli: render: [a-z ]*, [0-9]* s$' progress.txt ||
    fail "SIG$sig: a long render told no progress: $(cat progress.txt)"
  kill -"$sig" "$pid"
  wait "$pid"
  compgen -G 'big.png.tmp-*' >/dev/null && fail "SIG$sig left a temporary file: $(ls)"
  [ -e big.png ] && fail "SIG$sig: the interrupted render wrote its picture"
done

# The exchange file is never written, whatever name leads to it.
ln -s in.txt link.txt
expect_status "trace over the exchange file" 2 "$cli" render link.txt -o o.png --trace in.txt
cmp -s in.txt "$example" || fail "the exchange file was written"
cp in.txt in.png
expect_status "picture over the exchange file" 2 "$cli" render in.png -o ./in.png
cmp -s in.png in.txt || fail "the exchange file was written as a picture"
expect_status "the picture and the trace in one file" 2 "$cli" render in.txt -o o.png --trace o.png

# Standard streams: "-" reads the exchange file from a pipe; "-o -" writes the PNG out.
cat in.txt | "$cli" list - >piped.txt 2>/dev/null || fail "list - from a pipe failed"
"$cli" list in.txt >named.txt 2>/dev/null
cmp -s piped.txt named.txt || fail "list - from a pipe differs from the named file"
expect_status "render -o -" 0 "$cli" render in.txt -o -
[ "$(head -c 8 out.bin | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "render -o - wrote no PNG"

# The picture's format follows the extension; other extensions are refused.
expect_status "render -o x.jpg" 0 "$cli" render in.txt -o x.jpg
[ "$(head -c 3 x.jpg | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "x.jpg is not a JPEG"
expect_status "render -o x.gif" 2 "$cli" render in.txt -o x.gif
[ -e x.gif ] && fail "x.gif was written"

# Names that are not UTF-8 (Shift-JIS from an old archive) are used as the bytes they are.
sjis=$'\x83e\x83X\x83g'
cp in.txt "$sjis.txt"
expect_status "a Shift-JIS file name" 0 "$cli" render "$sjis.txt" -o "$sjis.png"
[ -f "$sjis.png" ] || fail "the picture's Shift-JIS name was not kept: $(ls)"

# Control characters of a drawing reach the terminal only as visible escapes. The file is UTF-16,
# the one encoding in which a NUL can be text (elsewhere a NUL byte makes the file not text).
{
  printf '\xff\xfe'
  printf 'hq\r\nfile=C:\\evil\x1b]0;owned\x07\\a.jww\r\nch 0 0 1 0 "^@BM\x1b[31mred\x00.jpg,1,1\r\n' |
    iconv -f UTF-8 -t UTF-16LE
} >ctl.txt
expect_status "list --labels with control characters" 0 "$cli" list ctl.txt --labels
LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' out.bin && fail "raw control characters reached the terminal"
[ "$(tr -cd '\000' <out.bin | wc -c)" = 0 ] || fail "a raw NUL reached the terminal"
grep -qF '\x1b[31mred\x00.jpg' out.bin || fail "the reference's control characters are not escaped"
grep -qF 'C:\evil\x1b]0;owned\x07\a.jww' out.bin || fail "the drawing's control characters are not escaped: $(cat -v out.bin)"
# A drawing wiped with zeros, or emptied, is not taken for an empty selection: a folder check
# counts it unreadable and fails.
mkdir wiped
head -c 4096 /dev/zero >wiped/zeros.jww
: >wiped/empty.jww
expect_status "list of wiped drawings" 2 "$cli" list -r wiped
grep -q 'zeros.jww: neither a drawing' err.txt || fail "a drawing of zeros is not refused: $(cat err.txt)"
grep -q 'empty.jww: empty' err.txt || fail "an empty drawing is not refused: $(cat err.txt)"
grep -q 'drawings 0, unreadable 2' err.txt || fail "wiped drawings are not counted unreadable: $(cat err.txt)"
# A right-to-left override would show "gpj.exe" as "exe.jpg": escaped like the controls.
printf '\xef\xbb\xbfhq\r\nfile=C:\\a.jww\r\nch 0 0 1 0 "^@BMa\xe2\x80\xaegpj.exe,1,1\r\n' >bidi.txt
expect_status "list with a bidirectional control" 0 "$cli" list bidi.txt
grep -qF 'a\u202egpj.exe' out.bin || fail "U+202E is not escaped: $(cat -v out.bin)"

# Small things: standard output that cannot be written, Qt's runtime folder, help and version.
expect_status "list > /dev/full" 2 bash -c "exec \"\$0\" \"\$@\" >/dev/full" "$cli" list in.txt
grep -q 'cannot write standard output' err.txt || fail "a full standard output is not reported"
expect_status "render without XDG_RUNTIME_DIR" 0 "$cli" render in.txt -o o.png
grep -q XDG_RUNTIME_DIR err.txt && fail "render warns about XDG_RUNTIME_DIR"
[ -s err.txt ] && fail "a short render wrote to standard error: $(cat err.txt)"
expect_status "render --help" 0 "$cli" render --help
grep -q 16384 out.bin && grep -q 8192x8192 out.bin && grep -q 800x600 out.bin &&
  grep -q -- --trace out.bin ||
  fail "render --help misses the size limits or --trace"
expect_status "--version" 0 "$cli" --version
grep -q '^vesk-cli [0-9]' out.bin || fail "--version prints no version"

cd / && rm -rf "$work"
[ "$failures" = 0 ] || exit 1
