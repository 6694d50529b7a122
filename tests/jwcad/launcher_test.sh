#!/usr/bin/env bash
# The Linux launcher vesk-jwcad as installed, without Wine: it maps the Windows paths through the
# prefix, strips the quotes that "start /unix" leaves, runs vesk in the exchange file's folder,
# writes the flag file however vesk ends (SIGTERM to the launcher included, which ends vesk too),
# refuses options and a flag it cannot write before starting vesk, and leaves the exchange file
# alone.
# usage: launcher_test.sh SOURCE_DIR CMAKE BUILD_DIR WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
src=$1 work=$4

fresh_dir "$work"
install_vesk "$2" "$3" "$work/install"
bin=$work/install/bin
prefix=$work/prefix
mkdir -p "$prefix/dosdevices" "$prefix/drive_c/jww/外部変形 2"
ln -s ../drive_c "$prefix/dosdevices/c:"
folder="$prefix/dosdevices/c:/jww/外部変形 2"
cp "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT"

# vesk_doing BODY: a stand-in vesk that records its folder and arguments, then runs BODY.
vesk_doing() {
  stand_in "$bin/vesk" "{ pwd; printf '%s\n' \"\$@\"; } >'$work/record'
$1"
}

exchange='C:\jww\外部変形 2\JWC_TEMP.TXT'
flag='C:\jww\外部変形 2\VESK.END'
run_launcher() {
  rm -f "$folder/VESK.END" "$work/record"
  WINEPREFIX=$prefix "$bin/vesk-jwcad" "$@"
}

# As "start /unix" passes them: the first path in quotes, the last one bare.
vesk_doing 'exit 3'
status=0
run_launcher "\"$exchange\"" "$flag" || status=$?
[ "$status" = 3 ] || fail "the launcher should end with vesk's status 3, not $status"
[ "$(cat "$work/record")" = "$folder"$'\n'"$folder/JWC_TEMP.TXT" ] ||
  fail "vesk should run in $folder on $folder/JWC_TEMP.TXT; it recorded: $(cat "$work/record")"
[ "$(cat "$folder/VESK.END")" = $'3\r' ] || fail "the flag should hold vesk's status 3"
cmp -s "$src/examples/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT" || fail "the exchange file changed"

# Whatever way vesk ends, the flag appears: a crash, a missing program.
for body in 'kill -SEGV $$' 'kill -KILL $$'; do
  vesk_doing "$body"
  run_launcher "\"$exchange\"" "\"$flag\"" 2>/dev/null || true
  [ -f "$folder/VESK.END" ] || fail "no flag after a vesk that ran '$body'"
done
rm "$bin/vesk"
run_launcher "$exchange" "$flag" 2>/dev/null || true
[ -f "$folder/VESK.END" ] || fail "no flag when vesk is missing"

# Misuse: a usage message, exit status 2, and no flag.
status=0
run_launcher "$exchange" 2>"$work/err" || status=$?
[ "$status" = 2 ] && grep -q usage "$work/err" || fail "one argument should be a usage error"
[ ! -e "$folder/VESK.END" ] || fail "a usage error wrote a flag"

# Arguments that look like options are refused before anything runs: "--help" would otherwise
# come back from the path mapping as a file name.
vesk_doing 'exit 0'
for args in "--help|$flag" "\"$exchange\"|\"-x\""; do
  status=0
  run_launcher "${args%%|*}" "${args#*|}" 2>"$work/err" || status=$?
  [ "$status" = 2 ] && grep -q usage "$work/err" || fail "the launcher accepted ${args/|/ }"
  [ ! -e "$work/record" ] || fail "the launcher started vesk for ${args/|/ }"
done

# A flag that cannot be written: no window, a message, and a failure status.
vesk_doing 'exit 0'
status=0
run_launcher "$exchange" 'C:\jww\no such folder\VESK.END' 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "an unwritable flag should end the launcher with 1, not $status"
[ ! -e "$work/record" ] || fail "the launcher started vesk although its flag cannot be written"
grep -q "not started" "$work/err" || fail "no message for an unwritable flag: $(cat "$work/err")"

# SIGTERM to the launcher ends the window and still writes the flag.
vesk_doing 'trap "echo terminated >>'"'$work/record'"'; exit 143" TERM
echo running >>'"'$work/record'"'
while :; do sleep 0.1; done'
rm -f "$folder/VESK.END"
WINEPREFIX=$prefix "$bin/vesk-jwcad" "$exchange" "$flag" &
launcher=$!
for _ in $(seq 50); do grep -qs running "$work/record" && break; sleep 0.1; done
[ -f "$folder/VESK.END.RUN" ] || fail "no running marker while the window is open"
kill -TERM "$launcher"
status=0
timeout 10 tail --pid="$launcher" -f /dev/null || fail "the launcher did not end on SIGTERM"
wait "$launcher" || status=$?
grep -q terminated "$work/record" || fail "SIGTERM to the launcher did not reach the window"
[ -f "$folder/VESK.END" ] || fail "no flag after SIGTERM"
[ ! -e "$folder/VESK.END.RUN" ] || fail "the running marker stayed after SIGTERM"

# The mapping itself refuses a path that names no host file.
status=0
"$bin/vesk-cli" host-path '\no\drive' 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "host-path of a path without a drive should fail with 2, not $status"

echo "launcher: all checks passed"
