#!/usr/bin/env bash
# Memory and frame pacing over a long scripted play in a real window on a virtual display: the busiest
# field (fastest axe held on the mine, frogs bought as it goes), with a visit to the store every minute.
#
#   bench/long_play.sh [-m MINUTES] [-s WxH] [BINARY]     (default: 30 minutes, 960x540, build/frogmine)
#
# Prints the resident size after the first minute and its highest and last value after it, and the time
# between shown frames: how many there were, the median, the slowest, and how many took over 40 ms
# after the first ten seconds. Needs Xvfb (Debian: xvfb xauth), and xdotool for a size other than 960x540.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=30
size=960x540
while getopts "m:s:" opt; do
  case $opt in
    m) minutes=$OPTARG ;;
    s) size=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
bin=${1:-build/frogmine}
. bench/virtual_display.sh

# The play: a late game, frogs bought in bursts, the mine held, and the store visited once a minute.
{
  echo "goto r_korea"
  echo "set tutorial 77"
  echo "set axeindex 4"
  echo "set minemoney 100000000000"
  echo "frames 30"
  for ((m = 0; m < minutes; m++)); do
    for ((i = 0; i < 40; i++)); do echo "press ob_buyfrog"; echo "frames 1"; echo "release"; echo "frames 2"; done
    echo "press ob_mine"
    echo "frames 1560"
    echo "release"
    echo "goto r_store"
    echo "frames 180"
    echo "goto r_korea"
  done
} > "$work/script"

start_display "$size"
mkdir -p "$work/save"
DISPLAY=$display MESA_SHADER_CACHE_DISABLE=true \
  "$bin" --save-dir "$work/save" --script "$work/script" --frame-log "$work/frames" >/dev/null 2>"$work/stderr" &
game_pid=$!
# A scripted window opens at the view's size: a larger screen gets it resized to fill it.
if [ "$size" != 960x540 ] && command -v xdotool >/dev/null; then
  wid=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
  DISPLAY=$display xdotool windowmove "$wid" 0 0 windowsize "$wid" "${size%x*}" "${size#*x}"
fi

start=$SECONDS
while kill -0 "$game_pid" 2>/dev/null; do
  rss=$(awk '/VmRSS/ { print $2 }' /proc/"$game_pid"/status 2>/dev/null || true)
  [ -n "$rss" ] && echo "$((SECONDS - start)) $rss" >> "$work/rss"
  sleep 10
done
wait "$game_pid" || true
game_pid=""

awk '$1 >= 60 { if (!first) first = $2; if ($2 > high) high = $2; last = $2 }
     END { printf "memory after 1 min: %.0f MiB, highest after it: %.0f MiB, at the end: %.0f MiB\n",
           first / 1024, high / 1024, last / 1024 }' "$work/rss"
median=$(sort -n "$work/frames" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
awk -v median="$median" '{ t += $1; n++; if ($1 > worst) worst = $1
                if (t > 10000 && $1 > 40) { late++; if ($1 > worst_late) worst_late = $1; at = at sprintf(" %.0fs", t / 1000) } }
     END { printf "frames shown: %d, median interval %.1f ms, slowest %.1f ms\n", n, median, worst
           printf "over 40 ms after the first 10 s: %d%s\n", late, late ? sprintf(" (slowest %.1f ms, at%s)", worst_late, at) : "" }' "$work/frames"
