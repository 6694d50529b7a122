#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, clang-14) and runs one of them, or all in turn.
# Usage: scripts/fuzz.sh TARGET|all SECONDS [libFuzzer options...]
#   e.g. scripts/fuzz.sh reader 3600 -fork=1     scripts/fuzz.sh all 40   (what CI runs)
# Each target starts from its seeds and keeps what it learns in build/fuzz/corpus/TARGET; a
# crash, leak or time-out is written to build/fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
if [ $# -lt 2 ]; then
  sed -n '3,4p' "$0" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2

# Seed folders: fuzz/corpus/TARGET, unless listed here.
declare -A seeds=(
  [reader]="fuzz/corpus/exchange examples tests/fixtures/host tests/fixtures/render"
  [first_show]="fuzz/corpus/exchange examples tests/fixtures/render tests/fixtures/host"
  [jww]="tests/fixtures/jww fuzz/corpus/jww"
)
# The longest input, unless listed here: real drawings begin with a header of about 15 KB.
declare -A max_lens=(
  [jww]=262144
)
seeds_of() {
  local dir
  for dir in ${seeds[$1]:-fuzz/corpus/$1}; do
    echo "$root/$dir"
  done
}

scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin="$root/build/fuzz/fuzz"
if [ "$target" = all ]; then
  targets=$(cd "$bin" && ls fuzz_* | sed 's/^fuzz_//')
else
  targets="$target"
fi

findings="$root/build/fuzz/findings"
mkdir -p "$findings"
for t in $targets; do
  corpus="$root/build/fuzz/corpus/$t"
  mkdir -p "$corpus"
  echo "== fuzz_$t for ${seconds} s"
  # shellcheck disable=SC2046
  "$bin/fuzz_$t" "$corpus" $(seeds_of "$t") -dict="$root/fuzz/vesk.dict" -max_len="${max_lens[$t]:-16384}" \
    -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/$t-" "$@"
done
