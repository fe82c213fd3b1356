#!/usr/bin/env bash
# The busiest fight drawn by the real page in headless Chromium on a phone's screen (844x390 at pixel ratio
# 3): frames shown a second, the median interval and the share over 40 ms (bench/web/draw_rate.py).
#   bench/web/draw.sh [SECONDS] [PORT]      (default 20 s, port 8932; builds the site first)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-20}"
port="${2:-8932}"
"$root/tools/install_deps.sh" chromium chromium-driver python3-selenium
"$root/tools/web/build.sh" >/dev/null
export NODE_PATH=/usr/share/nodejs EM_CACHE="${EM_CACHE:-/usr/share/emscripten/cache}"
cmake --build "$root/build-web/wasm" -j8 --target frogmine_draw_bench >/dev/null
# The site with the benchmark's module in place of the game's, and no service worker copying files meanwhile.
bench="$root/build-web/bench-site"
rm -rf "$bench"
cp -al "$root/build-web/site" "$bench"
rm "$bench/sw.js" "$bench/index.html"
echo "// The benchmark keeps no files for offline starts." >"$bench/sw.js"
cp "$root/build-web/wasm"/frogmine_draw_bench.{js,wasm,data} "$bench/"
sed 's/src="frogmine.js"/src="frogmine_draw_bench.js"/' "$root/build-web/site/index.html" >"$bench/index.html"
. "$root/tools/web/local_site.sh"
serve_site "$bench" "$port"
/usr/bin/python3 "$root/bench/web/draw_rate.py" "http://localhost:$port/" "$seconds" "$root/build-web/bench-busiest.png"
