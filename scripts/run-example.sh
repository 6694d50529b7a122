#!/usr/bin/env bash
# Sets up a fresh Debian machine (packages, configure, build) and runs Vesk's
# command line on the bundled example drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vesk-cli
cli=build/release/vesk-cli
example=examples/JWC_TEMP.TXT

echo "== vesk-cli dump $example (first lines)"
"$cli" dump "$example" | head -n 20
echo "..."

preview=build/example-preview.png
echo "== vesk-cli render $example -o $preview --search"
"$cli" render "$example" -o "$preview" --search
echo "The preview of the example, after a search, is in $preview"
