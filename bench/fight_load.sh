#!/usr/bin/env bash
# The busiest fight played in a real window on a virtual display: a top-rank wave with six bosses at the
# mine, arrows tapped as fast as a finger can, stones and flames whenever they are ready. Frame intervals, CPU and memory per window
# size, for one or more builds measured in turn under the same conditions.
#
#   bench/fight_load.sh [-s SECONDS] [-z WxH[,WxH...]] [BINARY ...]
#       (default: 30 seconds, 960x540,1920x1080,2560x1080, build/frogmine)
#
# CPU is the sum of user and system time of every thread while the fight is measured, in % of one core;
# memory the highest resident size. Needs Xvfb and xdotool (Debian: xvfb xauth xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
sizes=960x540,1920x1080,2560x1080
while getopts "s:z:" opt; do
  case $opt in
    s) seconds=$OPTARG ;;
    z) sizes=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/frogmine)
command -v xdotool >/dev/null || { echo "needs xdotool (apt-get install xdotool)" >&2; exit 1; }
. bench/virtual_display.sh

# The fight's save folder, made once by the first build: a wave under way at the top rank with its
# monsters on the field, then six bosses of the last rank at the mine.
make_fight() {
  local bin=$1 dir=$2
  mkdir -p "$dir"
  cat > "$work/make" <<'EOF'
set tutorial 77
set uplevel 9
set uparrownumber 3
set hpmine 10000000
set jew 500
goto r_korea
frames 30
press ob_adventure
release
frames 5
press ob_manychoice
release
frames 1200
goto set
frames 5
quit
EOF
  "$bin" --headless --save-dir "$dir" --seed 5 --script "$work/make" >/dev/null
  {
    echo "[inst_num]"
    echo "ob_warrior2_num=6"
    echo
    echo "[position]"
    for i in 0 1 2 3 4 5; do echo "x$i=$((455 + i * 4))"; echo "y$i=$((385 + i * 10))"; done
  } > "$dir/warrior2.ini"
}

# The play in the window: into the field, then six arrows a tap, seven taps a second, and stones and
# flames every two seconds.
fight_script() {
  echo "goto r_korea"
  echo "frames 60"
  for ((i = 0; i < seconds / 2 + 3; i++)); do
    echo "press ob_skill2"
    echo "release"
    echo "frames 2"
    echo "press 700 300"
    echo "release"
    echo "frames 2"
    echo "press ob_firego"
    echo "release"
    echo "frames 2"
    echo "press 650 320"
    echo "release"
    echo "frames 2"
    for ((k = 0; k < 13; k++)); do
      echo "press ob_skillgo"
      echo "frames 2"
      echo "release"
      echo "frames 2"
    done
  done
  echo "quit"
}

run_one() {
  local bin=$1 w=$2 h=$3 save wid t0 t1 rss high=0
  save="$work/save-$RANDOM"
  cp -r "$work/fight" "$save"
  : > "$work/frames"
  DISPLAY=$display MESA_SHADER_CACHE_DISABLE=true \
    "$bin" --save-dir "$save" --seed 5 --script "$work/script" --frame-log "$work/frames" >/dev/null 2>"$work/stderr" &
  game_pid=$!
  wid=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
  DISPLAY=$display xdotool windowmove "$wid" 0 0 windowsize "$wid" "$w" "$h"
  sleep 4  # the window's new size, the field entered, the fight's pictures made
  [ -n "${FIGHT_SHOT:-}" ] && DISPLAY=$display import -window root "$FIGHT_SHOT-${w}x$h.png"
  t0=$(cpu_ticks "$game_pid")
  for ((s = 0; s < seconds; s++)); do
    sleep 1
    rss=$(awk '/VmRSS/ { print int($2 / 1024) }' /proc/"$game_pid"/status 2>/dev/null || echo 0)
    [ "$rss" -gt "$high" ] && high=$rss
  done
  t1=$(cpu_ticks "$game_pid")
  # The script ends the game itself, so the log is whole.
  for ((s = 0; s < 30 && $(kill -0 "$game_pid" 2>/dev/null && echo 1 || echo 0); s++)); do sleep 1; done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  # The intervals of the measured seconds: the log's own clock, from the first frame shown, skips the start.
  awk -v skip=4000 -v span="$((seconds * 1000))" '{ t += $1; if (t > skip && t <= skip + span) print }' "$work/frames" |
    sort -n | awk -v bin="$bin" -v w="$w" -v h="$h" \
    -v cpu="$(( (t1 - t0) * 100 / (ticks_per_s * seconds) ))" -v mem="$high" '
    { v[NR] = $1; if ($1 > 40) slow++ }
    END {
      if (NR == 0) { printf "%-28s %5dx%-5d no frames shown\n", bin, w, h; exit }
      printf "%-28s %5dx%-5d frames %5d  median %5.1f  p99 %5.1f  p99.5 %5.1f  worst %6.1f ms  over 40 ms %5.2f%%  cpu %3d%%  mem %4d MiB\n",
        bin, w, h, NR, v[int((NR + 1) / 2)], v[int(NR * 0.99)], v[int(NR * 0.995)], v[NR], 100 * slow / NR, cpu, mem }'
}

make_fight "${binaries[0]}" "$work/fight"
fight_script > "$work/script"
IFS=, read -ra size_list <<< "$sizes"
for size in "${size_list[@]}"; do
  start_display "$size"
  for bin in "${binaries[@]}"; do run_one "$bin" "${size%x*}" "${size#*x}"; done
  stop_display
done
