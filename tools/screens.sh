#!/usr/bin/env bash
# Renders every room headless into docs/screens/ (used by the README). Usage: tools/screens.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build}/frogmine"
out=docs/screens
mkdir -p "$out"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
script=$(mktemp)
{
  echo "frames 100"
  echo "screenshot $out/r_title.png"
  echo "set tutorial 77"
  echo "goto r_korea"
  echo "set minemoney 123456"
  echo "set frogmoney 98765432"
  echo "set honor 240"
  echo "set leaf 37"
  # A few frogs and some digging, so the field shows what it is for.
  for i in 1 2 3 4 5 6; do echo "press ob_buyfrog"; echo "frames 2"; echo "release"; echo "frames 2"; done
  echo "frames 40"
  echo "press ob_mine"
  echo "frames 40"
  echo "screenshot $out/r_korea.png"
  # The same field in a phone's window (19.5:9) and a tablet's (4:3): the room goes on around the view.
  echo "screenshot $out/r_korea_phone.png 1560 720"
  echo "screenshot $out/r_korea_tablet.png 1024 768"
  echo "release"
  for room in r_store trade book google set; do
    echo "goto $room"
    echo "frames 20"
    echo "screenshot $out/$room.png"
  done
} > "$script"
"$exe" --headless --seed 1 --save-dir "$save" --script "$script" > /dev/null
rm -f "$script"
echo "wrote $(ls "$out" | wc -l) screens to $out"
