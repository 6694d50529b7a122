#!/usr/bin/env bash
# Sets up a fresh Debian machine (packages, configure, build) and runs every test.
# Usage: scripts/test.sh [preset]   (default preset: debug; also release, asan-ubsan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
