#!/usr/bin/env bash
# The busiest fight's logic natively and as WebAssembly under node, in one run: microseconds a frame.
#   bench/web/fight.sh [FRAMES]      (default 3000; builds both programs first)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
frames="${1:-3000}"
export NODE_PATH=/usr/share/nodejs
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j8 --target frogmine_fight_bench >/dev/null
[ -d "$root/build-web/wasm" ] || emcmake cmake -S "$root/tools/web" -B "$root/build-web/wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web/wasm" -j8 --target frogmine_fight_bench >/dev/null
native="$("$root/build/frogmine_fight_bench" "$root/assets" "$frames")"
# emscripten 3.1.6 would fetch its .wasm by a file path under node 20's fetch; plain file reads work.
wasm="$(cd "$root/build-web/wasm" && node --no-experimental-fetch frogmine_fight_bench.js "$root/assets" "$frames")"
echo "native: $native"
echo "wasm:   $wasm"
awk -v n="$native" -v w="$wasm" 'BEGIN {
  split(n, a, " "); split(w, b, " ");
  printf "wasm / native: median %.2f, mean %.2f\n", b[4] / a[4], b[6] / a[6] }'
