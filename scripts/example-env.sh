#!/usr/bin/env bash
# Builds the host environment of the bundled example drawing as a small Wine-style prefix, so
# that `vesk-cli list` shows every status mark: Jw_cad registered for .jww files in the registry,
# its settings file jw_win.jwf with AUTOSAVEDIR, an auto-save folder holding today's packing
# folder, and some of the pictures that examples/JWC_TEMP.TXT references. It also writes
# DIR/unsaved/JWC_TEMP.TXT, the same selection as from a drawing that was never saved.
#
# Usage: scripts/example-env.sh DIR
#   then: WINEPREFIX=DIR vesk-cli list examples/JWC_TEMP.TXT
#         WINEPREFIX=DIR vesk-cli list DIR/unsaved/JWC_TEMP.TXT
set -euo pipefail

dir=${1:?usage: scripts/example-env.sh DIR}
example="$(cd "$(dirname "$0")/.." && pwd)/examples/JWC_TEMP.TXT"
marker=.vesk-example-env

# DIR is rebuilt from scratch; refuse to empty a folder that this script did not make.
if [ -e "$dir" ]; then
  if [ ! -d "$dir" ] || { [ -n "$(ls -A "$dir")" ] && [ ! -e "$dir/$marker" ]; }; then
    echo "example-env: $dir exists and was not made by this script; choose another folder" >&2
    exit 1
  fi
  rm -rf "$dir"
fi
mkdir -p "$dir"
touch "$dir/$marker"

# Wine's layout: drive C: is a link to drive_c, network shares live under dosdevices/unc.
mkdir -p "$dir/drive_c" "$dir/dosdevices/unc"
ln -s ../drive_c "$dir/dosdevices/c:"

# The registry entries an installed Jw_cad leaves in HKEY_CLASSES_ROOT.
cat > "$dir/system.reg" <<'REG'
WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win32

[Software\\Classes\\.jww] 1700000000
#time=1d9f0c0a0000000
@="Jwwin.Document"

[Software\\Classes\\Jwwin.Document\\shell\\open\\command] 1700000000
#time=1d9f0c0a0000000
@="C:\\JWW\\Jw_win.exe \"%1\" \"%2\" \"%3\" \"%4\" \"%5\""
REG

# Jw_cad's settings file (CP932, CR LF) naming the auto-save folder.
# The folder is written in lower case, as Windows would find it by the registry's C:\JWW too.
mkdir -p "$dir/drive_c/jww"
printf '#Jw_cad settings\r\nAUTOSAVEDIR=C:\\jww\\autosave\r\nEND\r\n' > "$dir/drive_c/jww/jw_win.jwf"

# Today's packing folder, as Jw_cad makes it while a drawing with packed pictures is open.
pack="$dir/drive_c/jww/autosave/$(date +%Y%m%d-%H%M%S)-001"
mkdir -p "$pack"
echo placeholder > "$pack/C__jww_sample_images_logo_bmp.bmp"

# Some of the referenced pictures; images\plan.bmp is left missing on purpose.
mkdir -p "$dir/drive_c/jww/sample/images" "$dir/dosdevices/unc/server/share/photos"
echo placeholder > "$dir/drive_c/jww/sample/images/photo.jpg"
echo placeholder > "$dir/drive_c/jww/sample/images/nosize.bmp"
echo placeholder > "$dir/dosdevices/unc/server/share/photos/site.jpg"

# The same selection from an unsaved drawing: its file= line is empty.
mkdir -p "$dir/unsaved"
LC_ALL=C sed 's/^file=[^\r]*/file=/' "$example" > "$dir/unsaved/JWC_TEMP.TXT"
