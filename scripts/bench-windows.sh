#!/usr/bin/env bash
# Builds the benchmarks of the Windows window for 64-bit Windows and runs them under Wine:
# bench_win32_window.exe (see bench/win32_window.cpp) with any arguments given, e.g.
#   scripts/bench-windows.sh --benchmark_repetitions=3
# Google Benchmark is built from Debian's source of the benchmark library, fetched once into
# build/benchmark-source with apt-get from the Debian archive (a source list of this script's own,
# so that the system's apt setup stays as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh
source_dir=$root/build/benchmark-source
if [ ! -f "$source_dir/CMakeLists.txt" ]; then
  apt=$root/build/benchmark-apt
  rm -rf "$apt" "$source_dir"
  mkdir -p "$apt/lists/partial" "$apt/get"
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
    "http://deb.debian.org/debian $codename main" >"$apt/sources.list"
  opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o "Dir::State::Lists=$apt/lists" -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" -qq update
  # The source of the package that holds Debian's libbenchmark-dev, unpacked with its patches.
  (cd "$apt/get" && apt-get "${opts[@]}" -qq source libbenchmark-dev)
  mv "$(find "$apt/get" -mindepth 1 -maxdepth 1 -type d | head -1)" "$source_dir"
  rm -rf "$apt"
fi
cmake --preset windows-bench >/dev/null
cmake --build --preset windows-bench -j "$(nproc)" --target bench_win32_window
prefix=$root/build/windows-bench/wine-prefix
exec scripts/wine-run.sh "$prefix" build/windows-bench/bench/bench_win32_window.exe "$@"
