#!/usr/bin/env bash
# Builds the browser version into build-web/site/: a folder of static files that any static host serves.
# Installs what it needs (Debian's emscripten, the Nanum fonts) when missing, like tools/install_deps.sh.
#   tools/web/build.sh [BUILD_DIR]      (default build-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:-$root/build-web}")"
"$root/tools/install_deps.sh" emscripten nodejs cmake nlohmann-json3-dev fonts-nanum fonts-nanum-extra python3 woff2 flac

# Debian's emscripten finds its JavaScript optimiser's parser only here; its cache is the system's, frozen.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="${EM_CACHE:-/usr/share/emscripten/cache}"
jobs="$(nproc)"; ((jobs > 8)) && jobs=8
# The sounds: the module keeps each one's head (the game's time counts their lengths), the site the samples
# as FLAC, the same samples in less than half the bytes of WAV after gzip.
python3 "$root/tools/web/sound_heads.py" "$root/assets/sounds" "$out/sound-heads"
emcmake cmake -S "$root/tools/web" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DFROGMINE_SOUND_HEADS="$out/sound-heads" >/dev/null
cmake --build "$out/wasm" -j"$jobs" --target frogmine

site="$out/site"
rm -rf "$site"
mkdir -p "$site/fonts"
cp "$out/wasm/frogmine.js" "$out/wasm/frogmine.wasm" "$out/wasm/frogmine.data" "$site/"
cp -r "$root/src/runtime/web/page/." "$site/"
cp "$root/src/runtime/web/frogmine_page.js" "$site/"
mkdir -p "$site/assets"
cp -r "$root/assets/sprites" "$site/assets/"
mkdir -p "$site/assets/sounds"
for f in "$root"/assets/sounds/*.wav; do
  flac --silent --best --force -o "$site/assets/sounds/$(basename "${f%.wav}").flac" "$f"
done
cp "$root/packaging/icons/frogmine-256.png" "$root/packaging/icons/frogmine.svg" "$site/"
# The fonts the game names first for each of its faces, from the system's Nanum packages (not in the sources),
# whole (any text of the game's tables or any number may be shown) and as WOFF2: 5.6 MB of TrueType, 2.2 MB
# after gzip, are 1.2 MB.
for f in NanumSquareRoundEB NanumSquareRoundB NanumPen; do
  cp "/usr/share/fonts/truetype/nanum/$f.ttf" "$site/fonts/"
  woff2_compress "$site/fonts/$f.ttf" >/dev/null 2>&1
  rm "$site/fonts/$f.ttf"
done
# The scripts a test page may run beside it (index.html?script=NAME).
mkdir -p "$site/scripts"
cp "$root"/tests/fuzz/corpus/run/*.txt "$site/scripts/" 2>/dev/null || true
cp "$root"/tools/web/scripts/*.txt "$site/scripts/" 2>/dev/null || true
# The service worker keeps every file of this build for offline starts, under a name made from their bytes.
python3 "$root/tools/web/offline_list.py" "$site"
echo "web: site in $site"
