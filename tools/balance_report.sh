#!/usr/bin/env bash
# The balance report: builds the game and the player bot, lets the bot play one whole game from an empty
# save folder to the top rank (a few minutes on a desktop machine), prints the report and writes it to
# docs/BALANCE.md with its chart docs/balance.png.
#   tools/balance_report.sh [-s SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=1
while getopts "s:" opt; do
  case $opt in
    s) seed=$OPTARG ;;
    *) echo "usage: tools/balance_report.sh [-s SEED]" >&2; exit 2 ;;
  esac
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target frogmine frogmine_bot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/frogmine_bot --seed "$seed" --until-level 9 --max-minutes 1200 --save-dir "$work/save" --transcript "$work/transcript.txt" \
  --report docs/BALANCE.md --chart docs/balance.png
