#!/usr/bin/env bash
# Renders what a player sees headless into docs/screens/ (used by the README): every room, the desktop
# stand-ins' banner, interstitial, rewarded video and hall of fame, a wave, a boss fight and the promotion
# show. The run meets the desktop's stand-ins as a player does (--services desktop).
# Usage: tools/screens.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build}/frogmine"
out=docs/screens
mkdir -p "$out"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
script=$(mktemp)
tap() { echo "press $1"; echo "frames 1"; echo "release"; echo "frames ${2:-1}"; }
{
  echo "frames 100"
  echo "screenshot $out/r_title.png"
  echo "set tutorial 77"
  echo "goto r_korea"
  echo "set minemoney 123456"
  echo "set frogmoney 98765432"
  echo "set honor 240"
  echo "set leaf 37"
  # A few frogs and some digging, so the field shows what it is for; the banner has come by then.
  for i in 1 2 3 4 5 6; do tap ob_buyfrog 2; done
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
  # The rewarded video from the ranking page, playing and watched, and the hall of fame at the top rank.
  echo "goto google"
  echo "frames 60"
  tap ob_adgo 45
  echo "screenshot $out/standin_video.png"
  echo "frames 130"
  echo "screenshot $out/standin_video_watched.png"
  echo "back"
  echo "frames 2"
  echo "set uplevel 9"
  echo "set heroachive 3725"
  tap ob_rankgo 30
  tap ob_rankgo 15
  echo "screenshot $out/standin_halloffame.png"
  echo "back"
  echo "frames 2"
  echo "set uplevel 0"
  # A wave, then a boss fight on the field.
  echo "goto r_korea"
  echo "frames 160"
  tap ob_adventure 2
  tap ob_manychoice 240
  echo "screenshot $out/wave.png"
  echo "set manying 0"
  echo "goto trade"
  echo "frames 2"
  echo "goto r_korea"
  echo "frames 160"
  tap ob_adventure 2
  tap ob_bosschoice 250
  echo "screenshot $out/boss.png"
  # The promotion show on the trade screen: the boss beaten and honour enough.
  echo "set levelupboss 1"
  echo "set honor 100000"
  echo "goto trade"
  echo "frames 30"
  tap ob_ghost 45
  echo "screenshot $out/promotion.png"
  # The interstitial comes at the second due moment, some 5400 frames after the start.
  echo "goto google"
  echo "frames 5000"
  echo "screenshot $out/standin_interstitial.png"
} > "$script"
SDL_AUDIODRIVER=dummy "$exe" --headless --services desktop --seed 1 --save-dir "$save" --script "$script" > /dev/null
rm -f "$script"
echo "wrote $(ls "$out" | wc -l) screens to $out"
