#!/bin/sh
# Renders SVGs to PNG previews and one contact sheet under out/art-preview/.
# Uses the game's own SVG reader (SDL2_image, built from raster_preview.c) when
# a C compiler and SDL2_image are there, else rsvg-convert.
# Usage: tools/art/preview.sh [ZOOM] FILE.svg...
set -e
cd "$(dirname "$0")/../.."
zoom=1
case "$1" in [0-9]*) zoom=$1; shift ;; esac
out=out/art-preview
mkdir -p "$out"
raster=out/raster_preview
if [ ! -x "$raster" ] || [ tools/art/raster_preview.c -nt "$raster" ]; then
    cc tools/art/raster_preview.c -o "$raster" $(pkg-config --cflags --libs sdl2 SDL2_image 2>/dev/null) \
        2>/dev/null || rm -f "$raster"
fi
pngs=""
for f in "$@"; do
    png="$out/$(echo "$f" | sed 's|^assets/sprites/||; s|/|_|g; s|\.svg$|.png|')"
    if [ -x "$raster" ]; then
        "$raster" "$zoom" "$f" "$png"
    else
        rsvg-convert -z "$zoom" "$f" -o "$png"
    fi
    pngs="$pngs $png"
done
if command -v montage >/dev/null 2>&1 && [ -n "$pngs" ]; then
    font=$(fc-match -f '%{file}' NanumSquareRound 2>/dev/null || true)
    montage -background '#9AA8B3' -geometry +6+6 ${font:+-font "$font"} -label '%t' $pngs "$out/sheet.png"
    echo "$out/sheet.png"
fi
