#!/bin/sh
# Renders SVGs to PNG previews and one contact sheet under out/art-preview/.
# Usage: tools/art/preview.sh [ZOOM] FILE.svg...   (needs rsvg-convert; montage is optional)
set -e
cd "$(dirname "$0")/../.."
zoom=1
case "$1" in [0-9]*) zoom=$1; shift ;; esac
out=out/art-preview
mkdir -p "$out"
pngs=""
for f in "$@"; do
    png="$out/$(echo "$f" | sed 's|^assets/sprites/||; s|/|_|g; s|\.svg$|.png|')"
    rsvg-convert -z "$zoom" "$f" -o "$png"
    pngs="$pngs $png"
done
if command -v montage >/dev/null 2>&1 && [ -n "$pngs" ]; then
    montage -background '#9AA8B3' -geometry +6+6 -label '%t' $pngs "$out/sheet.png"
    echo "$out/sheet.png"
fi
