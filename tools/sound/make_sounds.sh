#!/usr/bin/env bash
# Builds every sound effect and the looping music of frogmine from scratch
# with SoX (sox 14.4). Run from anywhere:  tools/sound/make_sounds.sh
# Output: assets/sounds/NAME.wav, 16-bit PCM, 44100 Hz, mono.
#
# Deterministic: sox runs with -R (fixed random seed, so the noise bursts are
# the same every run) and -D (no dither), so two runs give identical files.
#
# Pitches are written as semitones from A4 = 440 Hz, sox style: %3 is C5,
# %-9 is C4, %-21 is C3, %15 is C6.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT="$ROOT/assets/sounds"
mkdir -p "$OUT"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

RATE=44100
# Work files: 32-bit float, so nothing clips or loses bits on the way.
FL=(-r "$RATE" -c 1 -e floating-point -b 32)

S() { sox -R -D "$@"; }

# dec R -> R/200 as a decimal string (the envelope frequency for a decay of
# R dB per second: one cycle of sox's exp wave with p2=100 spans 200 dB).
dec() { local m=$(( $1 * 5 )); printf '%d.%03d' $((m / 1000)) $((m % 1000)); }

# tone NAME LEN TYPE FREQ DECAY [effects...]
#   One synthesised voice. DECAY is an exponential decay in dB per second
#   (0 = none; needs LEN * DECAY < 200). A 1 ms fade-in and a 3 ms fade-out
#   remove the steps at the ends of square/saw/noise or cut-off tones. Voices are made at 0.2 of full scale so that
#   sums of them have headroom; each finished sound is normalised anyway.
tone() {
  local o=$1 l=$2 ty=$3 f=$4 r=$5; shift 5
  local env=()
  if [ "$r" -gt 0 ]; then env=(synth "$l" exp amod "$(dec "$r")" 0 0 0 100); fi
  S -r "$RATE" -c 1 -n "${FL[@]}" "$T/$o.wav" synth "$l" "$ty" "$f" "${env[@]}" vol 0.2 fade h 0.001 -0 0.003 "$@"
}

# mix NAME VOL IN [VOL IN ...]  -- sum of work files (shorter ones padded).
mix() {
  local o=$1; shift
  local a=()
  while [ $# -gt 0 ]; do a+=(-v "$1" "$T/$2.wav"); shift 2; done
  if [ ${#a[@]} -eq 2 ]; then S "${a[@]}" "${FL[@]}" "$T/$o.wav"
  else S -m "${a[@]}" "${FL[@]}" "$T/$o.wav"; fi
}

# at NAME IN SECONDS  -- IN delayed by SECONDS (silence in front).
at() { S "$T/$2.wav" "${FL[@]}" "$T/$1.wav" pad "$3"; }

# fx NAME IN effects...  -- IN run through effects.
fx() { local o=$1 i=$2; shift 2; S "$T/$i.wav" "${FL[@]}" "$T/$o.wav" "$@"; }

# cat_ NAME IN...  -- work files one after another.
cat_() {
  local o=$1; shift
  local a=()
  for i in "$@"; do a+=("$T/$i.wav"); done
  S "${a[@]}" "${FL[@]}" "$T/$o.wav"
}

# effect NAME PEAK_DB IN [LEN]  -- final effect: optional cut to LEN seconds,
#   3 ms fade-in, 4 ms fade-out, peak normalised to PEAK_DB dBFS, 16-bit.
effect() {
  local name=$1 peak=$2 i=$3 len=${4:-}
  local cut=()
  if [ -n "$len" ]; then cut=(trim 0 "$len"); fi
  S "$T/$i.wav" -r "$RATE" -c 1 -e signed-integer -b 16 "$OUT/$name.wav" \
    "${cut[@]}" fade h 0.003 -0 0.004 gain -n "$peak"
}

# Levels: rare effects peak at -6 dBFS, frequent ones at -12 dBFS, so many
# playing at once do not clip; the music peaks at -14 dBFS.
RARE=-6
OFTEN=-12

# ---------------------------------------------------------------- button
# Soft UI pop: a quick downward sine blip with a touch of click on top.
tone bt1 0.06 sine 1150/520 90
tone bt2 0.012 triangle 2400 250
mix bt 1 bt1 0.25 bt2
fx bt_ bt lowpass 5000
effect button $OFTEN bt_ 0.06

# ---------------------------------------------------------------- kill
# Light pluck plus a small falling pop.
tone kl1 0.12 pluck %15 0 lowpass 4000
tone kl2 0.05 sine 1500/650 150
tone kl3 0.12 sine %27 60
mix kl 1 kl1 0.9 kl2 0.25 kl3
fx kl_ kl highpass 200 fade t 0 -0 0.05
effect kill $OFTEN kl_ 0.12

# ---------------------------------------------------------------- mineral
# Tiny "tink" of stone: two inharmonic high partials and a click.
tone mn1 0.09 sine 3750 220
tone mn2 0.06 sine 5930 400
tone mn3 0.008 whitenoise 440 0 highpass 3500
mix mn 1 mn1 0.45 mn2 0.3 mn3
fx mn_ mn fade t 0 -0 0.03
effect mineral $OFTEN mn_ 0.09

# ---------------------------------------------------------------- hit
# Thud of an arrow or stone: falling low sine, dull noise burst, a knock.
tone ht1 0.12 sine 190/55 60
tone ht2 0.045 whitenoise 440 180 lowpass 1600
tone ht3 0.03 whitenoise 440 250 bandpass 900 400h
mix ht 1 ht1 0.7 ht2 0.5 ht3
fx ht_ ht fade t 0 -0 0.04
effect hit $OFTEN ht_ 0.12

# ---------------------------------------------------------------- money
# Classic two-note coin: B5 then E6, soft-edged squares. Square waves are
# dense (high RMS) and coins arrive all the time, so it sits 2 dB under the
# other frequent sounds.
tone mo1 0.07 square %14 0 lowpass 4500
tone mo2 0.23 square %19 0 lowpass 4500 fade q 0 -0 0.21
cat_ mo mo1 mo2
effect money -14 mo 0.3

# ---------------------------------------------------------------- buy
# Cash register: two mechanical clacks, then a ringing bell.
tone by1 0.025 whitenoise 440 200 bandpass 3500 2000h
tone by2 0.03 square %22 150 lowpass 5000
mix byk1 1 by1 0.5 by2
at byk2 byk1 0.035
tone bb1 0.29 sine 2637 25
tone bb2 0.29 sine 3955 35
tone bb3 0.29 sine 5274 50
tone bb4 0.29 sine 6860 70
mix bb 1 bb1 0.6 bb2 0.4 bb3 0.25 bb4
fx bbt bb tremolo 32 35 fade t 0 -0 0.12
at bbd bbt 0.06
mix by 0.8 byk1 0.6 byk2 1 bbd
effect buy $RARE by 0.35

# ---------------------------------------------------------------- s_jew
# Jewel sparkle: a quick rising E major arpeggio of glassy tones + shimmer.
i=0
for p in 19 23 26 31; do
  tone sj${i}a "0.$((40 - i * 5))" sine %$p 30
  tone sj${i}b "0.$((40 - i * 5))" sine %$((p + 12)) 70
  mix sj${i} 1 sj${i}a 0.3 sj${i}b
  at sjd${i} sj${i} "0.$(printf %02d $((i * 5)))"
  i=$((i + 1))
done
tone sjs 0.25 sine %38 40 tremolo 22 60
at sjsd sjs 0.15
mix sj 1 sjd0 1 sjd1 1 sjd2 1 sjd3 0.35 sjsd
fx sj_ sj fade t 0 -0 0.12
effect s_jew $RARE sj_ 0.4

# ---------------------------------------------------------------- moneysave
# Coins pouring into a purse: a run of metallic tinks, then a soft pouch thump.
times=(0 0.045 0.085 0.13 0.165 0.205 0.24 0.28 0.315 0.35)
freqs=(3100 2600 3500 2900 3300 2700 3650 3000 3400 3900)
args=()
for k in "${!times[@]}"; do
  f=${freqs[$k]}
  tone ms${k}a 0.12 sine "$f" 70
  tone ms${k}b 0.08 sine "$((f * 276 / 100))" 140
  mix ms${k} 1 ms${k}a 0.35 ms${k}b
  at msd${k} ms${k} "${times[$k]}"
  args+=(0.8 msd${k})
done
tone msp1 0.12 sine 170/90 60
tone msp2 0.1 brownnoise 440 90 lowpass 600
mix msp 1 msp1 0.6 msp2
at mspd msp 0.36
mix ms "${args[@]}" 1.2 mspd
fx ms_ ms fade t 0 -0 0.06
effect moneysave $RARE ms_

# ---------------------------------------------------------------- store
# Shop door bell "ding-ding" over a soft swoosh of air.
bell() { # bell NAME PITCH-HZ LEN
  tone "$1a" "$3" sine "$2" 18
  tone "$1b" "$3" sine "$(( $2 * 2 ))" 30
  tone "$1c" "$3" sine "$(( $2 * 3 ))" 45
  tone "$1d" "$3" sine "$(( $2 * 42 / 10 ))" 60
  mix "$1" 1 "$1a" 0.45 "$1b" 0.25 "$1c" 0.15 "$1d"
}
bell sb1 1568 0.35
bell sb2 1976 0.25
at sb2d sb2 0.1
tone sw 0.35 pinknoise 440 0 bandpass 2500 3000h fade h 0.1 -0 0.2
mix st 1 sb1 0.9 sb2d 0.35 sw
fx st_ st fade t 0 -0 0.12
effect store $RARE st_ 0.35

# ---------------------------------------------------------------- moneyalarm
# Not enough money: two gentle low buzzes, the second a little lower
# (peak -9 dBFS: a buzz sounds louder than its peak suggests).
buzz() { # buzz NAME PITCH
  tone "$1a" 0.11 sawtooth "%$2" 0 lowpass 900 lowpass 900
  tone "$1b" 0.11 square "%$(( $2 - 12 ))" 0 lowpass 500
  mix "$1" 1 "$1a" 0.5 "$1b"
  fx "$1f" "$1" fade h 0.012 -0 0.035
}
buzz ma1 -15
buzz ma2 -17
at ma2d ma2f 0.16
mix ma 1 ma1f 1 ma2d
effect moneyalarm -9 ma

# ---------------------------------------------------------------- frogcoak
# Frog "rib-bit": a low glottal buzz (saw at ~55-70 Hz) through two
# formant filters, pulsed, in two syllables.
croak() { # croak NAME LEN PITCH-SWEEP FORMANT1 FORMANT2 PULSE
  tone "$1a" "$2" sawtooth "$3" 0
  fx "$1f1" "$1a" bandpass "$4" 250h
  fx "$1f2" "$1a" bandpass "$5" 400h
  mix "$1m" 1 "$1f1" 0.6 "$1f2"
  fx "$1" "$1m" gain -n -3 overdrive 12 10 lowpass 3000 tremolo "$6" 60 fade h 0.015 -0 0.05
}
# (sox's exponential "/" sweep misbehaves on a falling sawtooth, so the
# saw sweeps here are linear ":".)
croak fc1 0.16 56:68 650 1300 28
croak fc2 0.26 70:58 900 1900 24
at fc2d fc2 0.22
mix fc 1 fc1 1 fc2d
effect frogcoak $RARE fc

# ---------------------------------------------------------------- frogadd
# Frog merge: three bubbles, then a rising boing with a short croak buzz.
tone fa1 0.05 sine 300/700 40
tone fa2 0.05 sine 450/1000 40
tone fa3 0.05 sine 600/1300 40
fx fa1f fa1 fade h 0.005 -0 0.02
fx fa2f fa2 fade h 0.005 -0 0.02
fx fa3f fa3 fade h 0.005 -0 0.02
at fa2d fa2f 0.05
at fa3d fa3f 0.1
tone fab 0.25 sine 220/950 12 bend 0,60,0.06 0,-60,0.06 0,60,0.06 0,-60,0.06
tone fac 0.12 sawtooth 110:160 0 bandpass 700 300h tremolo 30 80
mix fabc 1 fab 0.5 fac
fx fabf fabc fade h 0.005 -0 0.08
at fabd fabf 0.15
mix fa 0.8 fa1f 0.8 fa2d 0.8 fa3d 1 fabd
effect frogadd $RARE fa 0.4

# ---------------------------------------------------------------- hero notes
# A bright chiptune-brass note: square + saw, filtered, gentle envelope.
brass() { # brass NAME LEN PITCH DECAY
  tone "$1s" "$2" square "%$3" "$4" lowpass 3000
  tone "$1w" "$2" sawtooth "%$3" "$4" lowpass 2500
  mix "$1m" 0.6 "$1s" 0.6 "$1w"
  fx "$1" "$1m" fade h 0.006 -0 0.02
}

# ---------------------------------------------------------------- manydie
# A monster is beaten: a little puff and a quick falling C major run.
# Heard for every monster that dies, often several at once, so it is kept
# at the level of the frequent sounds.
tone mdp 0.08 whitenoise 440 150 bandpass 1200 1500h
brass md1 0.1 15 30
brass md2 0.1 10 30
brass md3 0.1 7 30
tone md4a 0.5 triangle %3 10 tremolo 7 25
tone md4b 0.5 triangle %7 10 tremolo 7 25
tone md4c 0.5 square %-9 10 lowpass 1500
mix md4m 1 md4a 0.7 md4b 0.4 md4c
fx md4 md4m fade h 0.006 -0 0.3
cat_ mdr md1 md2 md3 md4
mix md 0.5 mdp 1 mdr
effect manydie $OFTEN md

# ---------------------------------------------------------------- levelup
# Hero level up: a fast rising arpeggio up to a shimmering held chord.
args=()
i=0
for p in 3 7 10 15 19 22; do
  brass lu$i 0.25 "$p" 25
  at lud$i lu$i "0.$(printf %02d $((i * 6)))"
  args+=(0.7 lud$i)
  i=$((i + 1))
done
tone luc1 0.84 triangle %15 8
tone luc2 0.84 triangle %19 8
tone luc3 0.84 triangle %22 8
tone luc4 0.84 sine %27 20
tone luc5 0.84 square %3 8 lowpass 1800
mix lucm 1 luc1 0.8 luc2 0.8 luc3 0.3 luc4 0.4 luc5
fx luc lucm tremolo 7 30 fade h 0.01 -0 0.35
at lucd luc 0.36
mix lu "${args[@]}" 1 lucd
effect levelup $RARE lu 1.2

# ---------------------------------------------------------------- gameover
# Sad trombone: three falling notes and a long wobbling last one.
trom() { # trom NAME LEN PITCH CENTS-DROP
  tone "$1a" "$2" sawtooth "%$3" 0 lowpass 1100 lowpass 1400
  tone "$1b" "$2" square "%$(( $3 - 12 ))" 0 lowpass 500
  mix "$1m" 1 "$1a" 0.3 "$1b"
  fx "$1" "$1m" bend 0.04,"$4",0.16 fade h 0.03 -0 0.05
}
trom go1 0.26 -14 -25
trom go2 0.26 -15 -25
trom go3 0.26 -16 -25
tone go4a 0.44 sawtooth %-17 0 lowpass 1100 lowpass 1400
tone go4b 0.44 square %-29 0 lowpass 500
mix go4m 1 go4a 0.3 go4b
fx go4 go4m bend 0.06,-35,0.05 0,60,0.06 0,-60,0.06 0,60,0.06 0,-60,0.06 0,-60,0.08 \
  tremolo 6 30 fade h 0.03 -0 0.25
cat_ go go1 go2 go3 go4
effect gameover $RARE go 1.2

# ---------------------------------------------------------------- fire
# Whoosh of flame: a swelling band of rumbling noise, a hiss on top, and
# a few crackles.
tone fr1 0.6 brownnoise 440 0 bandpass 500 700h fade h 0.12 -0 0.42
tone fr2 0.6 pinknoise 440 0 bandpass 1400 1400h fade h 0.2 -0 0.36
tone fr3 0.6 whitenoise 440 0 highpass 3500 fade h 0.05 -0 0.5
mix frw 1 fr1 0.6 fr2 0.07 fr3
fx frt frw tremolo 11 25
args=()
k=0
for t0 in 0.09 0.17 0.23 0.31 0.38 0.47; do
  tone frc$k 0.006 whitenoise 440 0 bandpass 2200 1500h
  at frcd$k frc$k "$t0"
  args+=(0.25 frcd$k)
  k=$((k + 1))
done
mix fr 1 frt "${args[@]}"
effect fire $RARE fr 0.6

# ---------------------------------------------------------------- adventure
# Battle horn call "ta-ta-taaa" (C4 C4 G4) with a fifth below.
horn() { # horn NAME LEN PITCH
  tone "$1a" "$2" sawtooth "%$3" 0 lowpass 1800 lowpass 2200
  tone "$1b" "$2" sawtooth "%$(( $3 - 7 ))" 0 lowpass 1200
  tone "$1c" "$2" square "%$(( $3 - 12 ))" 0 lowpass 600
  mix "$1m" 1 "$1a" 0.55 "$1b" 0.35 "$1c"
}
horn ad1 0.12 -9
fx ad1f ad1m fade h 0.012 -0 0.04
horn ad2 0.14 -9
fx ad2f ad2m fade h 0.012 -0 0.04
horn ad3 0.74 -2
fx ad3f ad3m bend 0.2,25,0.1 0,-25,0.1 0,25,0.1 0,-25,0.1 fade h 0.03 -0 0.3
cat_ ad ad1f ad2f ad3f
effect adventure $RARE ad 1.0

# ================================================================ tunes
# The marimba, bass and chord voices used by the jingle and the music.
# Each note is exactly N samples long and ends at silence, so notes join
# without clicks and a loop of them wraps without clicks.

# marimba NAME SAMPLES PITCH
marimba() {
  tone "$1a" "$2s" sine "%$3" 26
  tone "$1b" "$2s" sine "%$(( $3 + 24 ))" 90
  tone "$1c" "$2s" sine "%$(( $3 + 36 ))" 180
  mix "$1m" 1 "$1a" 0.22 "$1b" 0.05 "$1c"
  fx "$1" "$1m" fade h 0.002 -0 0.006
}
# bass NAME SAMPLES PITCH
bassn() {
  tone "$1a" "$2s" triangle "%$3" 14 lowpass 900
  tone "$1b" "$2s" sine "%$3" 10
  mix "$1m" 0.7 "$1a" 0.6 "$1b"
  fx "$1" "$1m" fade h 0.004 -0 0.012
}
# chord NAME SAMPLES P1 P2 P3   (plucked triad)
chordn() {
  S -r "$RATE" -c 1 -n "${FL[@]}" "$T/$1m.wav" synth "$2s" pluck "%$3" synth pluck mix "%$4" \
    synth pluck mix "%$5" vol 0.2 lowpass 2500
  fx "$1" "$1m" fade h 0.002 -0 0.01
}
# rest NAME SAMPLES
rest() { S -r "$RATE" -c 1 -n "${FL[@]}" "$T/$1.wav" synth "$2s" sine 440 vol 0; }

# voice NAME KIND STEP TOKENS...
#   Renders a line of tokens PITCH:STEPS (or r:STEPS for a rest; for
#   chords PITCH is P1/P2/P3) at STEP samples a step, and joins them.
voice() {
  local o=$1 kind=$2 step=$3; shift 3
  local parts=() tok p n key
  for tok in "$@"; do
    p=${tok%%:*}; n=${tok##*:}
    key="n_${kind}_${p//[\/-]/_}_$((n * step))"
    if [ ! -f "$T/$key.wav" ]; then
      if [ "$p" = r ]; then rest "$key" $((n * step))
      else case $kind in
        marimba) marimba "$key" $((n * step)) "$p" ;;
        bass) bassn "$key" $((n * step)) "$p" ;;
        chord) IFS=/ read -r c1 c2 c3 <<< "$p"; chordn "$key" $((n * step)) "$c1" "$c2" "$c3" ;;
      esac; fi
    fi
    parts+=("$key")
  done
  cat_ "$o" "${parts[@]}"
}

# Chords (plucked triads around middle C) and bass roots/fifths.
C="-9/-5/-2"; Am="-12/-9/-5"; F="-16/-12/-9"; G="-14/-10/-7"; Em="-17/-14/-10"

# ---------------------------------------------------------------- start
# Title jingle, 2.9 s: a cheerful run up to C6, answered, and a final chord.
J=7056   # one step = 0.16 s
voice jl marimba $J  -2:1 3:1 7:1 10:1  15:2 12:1 15:1  17:1 19:1 17:1 14:1  15:6
voice jh marimba $J  r:12 r:3 10:3
voice jm marimba $J  r:12 r:3 7:3
voice jb bass $J     -21:4 -28:4 -26:4 -21:6
voice jc chord $J    r:1 $C:1 r:1 $C:1  r:1 $F:1 r:1 $F:1  r:1 $G:1 r:1 $G:1  $C:6
mix jg 1 jl 0.45 jh 0.45 jm 0.8 jb 0.35 jc
effect start $RARE jg

# ---------------------------------------------------------------- sound1
# Background loop: 120 beats a minute, 16 bars of 4/4 = exactly 32 s.
# One step is an eighth note = 0.25 s = 11025 samples, so every voice lands
# on the same sample grid and the file wraps cleanly.
E=11025
voice lead marimba $E \
  7:1 10:1 15:2 10:1 7:1 10:2 \
  12:1 15:1 19:2 15:1 12:1 7:2 \
  8:1 12:1 15:2 12:1 8:1 12:1 15:1 \
  17:2 14:1 10:1 14:2 r:2 \
  7:1 10:1 15:1 19:1 17:1 15:1 10:2 \
  12:1 19:1 15:1 12:1 7:2 12:2 \
  8:1 12:1 15:2 17:1 14:1 10:2 \
  15:3 10:1 7:2 r:2 \
  12:2 15:1 12:1 8:2 12:2 \
  14:2 17:1 14:1 10:2 17:2 \
  19:1 17:1 14:1 10:1 7:2 10:2 \
  12:1 14:1 15:1 19:1 12:4 \
  8:1 12:1 15:1 20:1 19:1 15:1 12:2 \
  10:1 14:1 17:1 22:1 20:1 17:1 14:2 \
  19:2 15:1 10:1 19:1 17:1 15:2 \
  17:2 14:2 10:2 r:2

bar() { echo "$1:2 $2:2 $1:2 $2:2"; }
# shellcheck disable=SC2046
voice bassl bass $E \
  $(bar -21 -14) $(bar -24 -17) $(bar -28 -21) $(bar -26 -19) \
  $(bar -21 -14) $(bar -24 -17) -28:2 -21:2 -26:2 -19:2 $(bar -21 -14) \
  $(bar -28 -21) $(bar -26 -19) $(bar -29 -22) $(bar -24 -17) \
  $(bar -28 -21) $(bar -26 -19) $(bar -21 -14) $(bar -26 -19)

off() { echo "r:1 $1:1 r:1 $1:1 r:1 $1:1 r:1 $1:1"; }
# shellcheck disable=SC2046
voice chords chord $E \
  $(off $C) $(off $Am) $(off $F) $(off $G) \
  $(off $C) $(off $Am) r:1 $F:1 r:1 $F:1 r:1 $G:1 r:1 $G:1 $(off $C) \
  $(off $F) $(off $G) $(off $Em) $(off $Am) \
  $(off $F) $(off $G) $(off $C) $(off $G)

# Drums: one bar of eighth-note slots, repeated 16 times.
tone dk "${E}s" sine 130/42 45
fx dkf dk fade h 0.001 -0 0.02
tone dh "${E}s" whitenoise 440 0 highpass 7000 fade h 0.001 -0 0.235
fx dhf dh fade t 0 0.04 0.039
tone ds1 "${E}s" whitenoise 440 0 bandpass 1800 1600h
fx ds1f ds1 fade t 0 0.09 0.088
tone ds2 "${E}s" sine 210/160 0
fx ds2f ds2 fade t 0 0.06 0.058
rest d0 $E
# A fade with an early stop cuts the slot short; mixing with a silent slot
# makes it a full slot again.
for d in dhf ds1f ds2f; do mix "${d}p" 1 "$d" 1 d0; done
mix slotK 1 dkf 0.3 dhfp
mix slotH 0.3 dhfp 0 d0
mix slotS 0.5 ds1fp 0.5 ds2fp 0.3 dhfp
cat_ drbar slotK slotH slotS slotH slotK slotH slotS slotH
fx drums drbar repeat 15

mix music 1 lead 0.75 bassl 0.4 chords 0.45 drums
S "$T/music.wav" -r "$RATE" -c 1 -e signed-integer -b 16 "$OUT/sound1.wav" gain -n -14

echo "sounds written to assets/sounds/"
