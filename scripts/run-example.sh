#!/usr/bin/env bash
# Sets up a fresh Debian machine (packages, configure, build) and runs Vesk's
# command line on the bundled example drawing: the image reference list in a
# small Wine-style host environment, then the preview as a PNG picture; with a
# display, it then opens the window on the example.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vesk-cli vesk
cli=build/release/vesk-cli
example=examples/JWC_TEMP.TXT

# Jw_cad's machine as Wine would show it: registry, jw_win.jwf, today's
# packing folder and some of the pictures (see docs/wine.md).
env_dir=build/example-env
scripts/example-env.sh "$env_dir"

echo "== vesk-cli list --labels $example   (the saved drawing)"
WINEPREFIX="$PWD/$env_dir" "$cli" list --labels "$example"
echo
echo "== vesk-cli list $env_dir/unsaved/JWC_TEMP.TXT   (the same selection, never saved)"
WINEPREFIX="$PWD/$env_dir" "$cli" list "$env_dir/unsaved/JWC_TEMP.TXT"
echo

preview=build/example-preview.png
echo "== vesk-cli render $example -o $preview --search"
"$cli" render "$example" -o "$preview" --search
echo "The preview of the example, after a search, is in $preview"

window=build/release/vesk
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo
  echo "== vesk $example   (the window; press 検索 (S), then ＯＫ or close it)"
  WINEPREFIX="$PWD/$env_dir" "$window" "$example"
else
  echo
  echo "No display here, so the window was not opened. On a desktop, start it with"
  echo "  WINEPREFIX=\"$PWD/$env_dir\" $window $example"
fi
