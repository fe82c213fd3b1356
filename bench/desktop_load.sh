#!/usr/bin/env bash
# CPU and memory of the game played in a real window on a virtual display: idle on the title, and on the
# main field at its busiest (fastest axe held on the mine, forty frogs), at 960x540 and 1920x1080.
#
#   bench/desktop_load.sh [-s SECONDS] [BINARY ...]     (default: build/frogmine)
#
# Several binaries (say, one built from an older commit) are measured in turn under the same conditions.
# CPU is the sum of user and system time of every thread over the window, in % of one core; memory is
# the resident size at its end. Needs Xvfb and xdotool (Debian: xvfb xauth xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=10
if [ "${1:-}" = "-s" ]; then seconds=$2; shift 2; fi
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/frogmine)
command -v xdotool >/dev/null || { echo "needs xdotool (apt-get install xdotool)" >&2; exit 1; }
. bench/virtual_display.sh

rss_mib() { awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' /proc/"$1"/status; }

# Prints "CPU% RSS" over the next $seconds seconds.
measure() {
  local t0 t1
  t0=$(cpu_ticks "$game_pid")
  sleep "$seconds"
  t1=$(cpu_ticks "$game_pid")
  echo "$(( (t1 - t0) * 100 / (ticks_per_s * seconds) )) $(rss_mib "$game_pid")"
}

# A late game: the fastest axe, money for forty frogs, the tutorial done.
progress() {
  cat <<EOF
[data]
tutorial=77
axeindex=4
minemoney=1000000000
jew=100
hpmine=300
frogsing=60
EOF
}

# Room point → window point for a window of W x H showing the 960 x 540 view fitted whole, centred.
to_window() {
  awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" 'BEGIN {
    s = w / 960; if (h / 540 < s) s = h / 540
    printf "%d %d\n", (w - 960 * s) / 2 + x * s, (h - 540 * s) / 2 + y * s }'
}

run_one() {
  local bin=$1 w=$2 h=$3 save wid title field
  save="$work/save-$RANDOM"
  mkdir -p "$save"
  progress > "$save/coin.ini"
  DISPLAY=$display MESA_SHADER_CACHE_DISABLE=true "$bin" --save-dir "$save" 2>"$work/stderr" &
  game_pid=$!
  wid=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
  DISPLAY=$display xdotool windowmove "$wid" 0 0 windowsize "$wid" "$w" "$h"
  sleep 4  # start-up and the logo's fade
  title=$(measure)

  # Into the field, then 2239 purchases: thirty-four frogs of the top kind and one of each other.
  read -r px py < <(to_window 480 300 "$w" "$h")
  DISPLAY=$display xdotool mousemove --window "$wid" "$px" "$py" click 1
  sleep 4
  read -r px py < <(to_window 910 112 "$w" "$h")
  DISPLAY=$display xdotool mousemove --window "$wid" "$px" "$py" click --repeat 2239 --delay 12 1
  sleep 8  # until the purchase notices have faded
  read -r px py < <(to_window 348 388 "$w" "$h")
  DISPLAY=$display xdotool mousemove --window "$wid" "$px" "$py" mousedown 1
  sleep 3
  field=$(measure)
  DISPLAY=$display xdotool mouseup 1
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  printf '%-40s %5dx%-5d title %4s%% %5s MiB   field %4s%% %5s MiB\n' "$bin" "$w" "$h" \
    ${title% *} ${title#* } ${field% *} ${field#* }
}

for size in 960x540 1920x1080; do
  w=${size%x*}
  h=${size#*x}
  start_display "$size"
  for bin in "${binaries[@]}"; do run_one "$bin" "$w" "$h"; done
  stop_display
done
