#!/usr/bin/env bash
# The balance report: builds the game and the player bot, lets the bot play whole games from empty save
# folders to the top rank, four ways of playing from three seeds each, several at a time, and writes the
# report of the default game of the first seed, with the table of all twelve, to docs/BALANCE.md and its
# chart to docs/balance.png. Rerun it after any change to the game: the same build and seeds give the
# same report.
#   tools/balance_report.sh [-s FIRST_SEED] [-j JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=1
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
while getopts "s:j:" opt; do
  case $opt in
    s) seed=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) echo "usage: tools/balance_report.sh [-s FIRST_SEED] [-j JOBS]" >&2; exit 2 ;;
  esac
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target frogmine frogmine_bot
commit=$(git rev-parse --short=12 HEAD 2>/dev/null || echo unknown)
if [ "$commit" != unknown ] && ! git diff --quiet HEAD -- src assets tools 2>/dev/null; then commit="$commit with local changes"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One game: style and seed; the default game of the first seed also writes the report and the chart.
play() {
  local style=$1 run_seed=$2 extra=()
  if [ "$style" = default ] && [ "$run_seed" = "$seed" ]; then
    extra=(--report "$work/BALANCE.md" --chart "$work/balance.png" --commit "$commit")
  fi
  if build/frogmine_bot --style "$style" --seed "$run_seed" --until-level 9 --max-minutes 1200 \
      --save-dir "$work/save-$style-$run_seed" --transcript "$work/transcript-$style-$run_seed.txt" \
      --summary "$work/summary-$style-$run_seed.json" "${extra[@]}" >"$work/out-$style-$run_seed.txt" 2>&1; then
    echo "$style seed $run_seed: $(head -1 "$work/out-$style-$run_seed.txt")"
  else
    echo "$style seed $run_seed FAILED: $(tail -1 "$work/out-$style-$run_seed.txt")"
    return 1
  fi
}
export -f play
export seed work commit

# The slow ways of playing start first, so the last few games do not run alone.
games=()
for style in casual boss default waves; do
  for i in 0 1 2; do games+=("$style $((seed + i))"); done
done
status=0
printf '%s\n' "${games[@]}" | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ || status=1

# The report of the first default game exists only if that game held every check.
if [ ! -f "$work/BALANCE.md" ]; then
  echo "the default game of seed $seed failed: no report written" >&2
  cat "$work/out-default-$seed.txt" >&2 || true
  exit 1
fi
build/frogmine_bot --ways-of-playing "$work/BALANCE.md" "$work"/summary-*.json
cp "$work/BALANCE.md" docs/BALANCE.md
cp "$work/balance.png" docs/balance.png
cat docs/BALANCE.md
echo "wrote docs/BALANCE.md and docs/balance.png"
exit $status
