# Sourced by the measuring scripts: a work folder and a virtual display, both cleaned up on exit together
# with the game the script started ($game_pid), and a process's CPU time.
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb with a screen of WxH on a free display and sets $display to it.
start_display() {
  command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb xauth)" >&2; exit 1; }
  : > "$work/displayfd"
  exec 3>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  exec 3>&-
  display=":$(head -1 "$work/displayfd")"
}

stop_display() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

ticks_per_s=$(getconf CLK_TCK)

# utime + stime of every thread of a process, in clock ticks (the name in brackets may hold spaces).
cpu_ticks() { cat /proc/"$1"/task/*/stat 2>/dev/null | awk '{ sub(/.*\) /, ""); s += $12 + $13 } END { print s + 0 }'; }
