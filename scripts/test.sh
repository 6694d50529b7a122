#!/usr/bin/env bash
# Sets up a fresh Debian machine (packages, configure, build) and runs every test.
# Usage: scripts/test.sh [preset]   (default preset: debug; also release, asan-ubsan, windows)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/deps.sh
if [ "$preset" = windows ]; then
  # The Windows vesk-cli is compared with the Linux one.
  cmake --preset debug >/dev/null
  cmake --build --preset debug -j "$(nproc)" --target vesk-cli
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
