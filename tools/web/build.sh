#!/usr/bin/env bash
# Builds the browser version into build-web/site/: a folder of static files that any static host serves.
# Installs what it needs (Debian's emscripten, the Nanum fonts) when missing, like tools/install_deps.sh.
#   tools/web/build.sh [BUILD_DIR]      (default build-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:-$root/build-web}")"
"$root/tools/install_deps.sh" emscripten nodejs cmake nlohmann-json3-dev fonts-nanum fonts-nanum-extra python3

# Debian's emscripten finds its JavaScript optimiser's parser only here; its cache is the system's, frozen.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="${EM_CACHE:-/usr/share/emscripten/cache}"
jobs="$(nproc)"; ((jobs > 8)) && jobs=8
emcmake cmake -S "$root/tools/web" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/wasm" -j"$jobs" --target frogmine

site="$out/site"
rm -rf "$site"
mkdir -p "$site/fonts"
cp "$out/wasm/frogmine.js" "$out/wasm/frogmine.wasm" "$out/wasm/frogmine.data" "$site/"
cp -r "$root/src/runtime/web/page/." "$site/"
cp "$root/src/runtime/web/frogmine_page.js" "$site/"
mkdir -p "$site/assets"
cp -r "$root/assets/sprites" "$site/assets/"
cp "$root/packaging/icons/frogmine-256.png" "$root/packaging/icons/frogmine.svg" "$site/"
# The fonts the game names first for each of its faces, from the system's Nanum packages (not in the sources).
for f in NanumSquareRoundEB.ttf NanumSquareRoundB.ttf NanumPen.ttf; do
  cp "/usr/share/fonts/truetype/nanum/$f" "$site/fonts/"
done
# The scripts a test page may run beside it (index.html?script=NAME).
mkdir -p "$site/scripts"
cp "$root"/tests/fuzz/corpus/run/*.txt "$site/scripts/" 2>/dev/null || true
cp "$root"/tools/web/scripts/*.txt "$site/scripts/" 2>/dev/null || true
# The service worker keeps every file of this build for offline starts, under a name made from their bytes.
python3 "$root/tools/web/offline_list.py" "$site"
echo "web: site in $site"
