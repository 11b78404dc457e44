#!/usr/bin/env bash
# Makes the program's wave files from nothing but sox synthesis, so every
# sound is our own. Run it again after changing a recipe; the results are
# committed as data in assets/sounds/.
#
# Every file: mono, 16-bit, 22050 Hz, peak normalised to -3 dBFS (loud enough
# to hear, never clipped), with short fades so no click starts or ends it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/assets/sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

fmt=(-r 22050 -c 1 -b 16)

# tone FILE LENGTH SYNTH-ARGS... : one synthesised piece in the work folder.
tone() {
  local file=$1 length=$2
  shift 2
  sox -R -n "${fmt[@]}" "$work/$file" synth "$length" "$@"
}

# finish NAME INPUTS... [-- EFFECTS...] : joins the pieces in order, applies
# the effects, normalises and writes assets/sounds/NAME.
finish() {
  local name=$1
  shift
  local inputs=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    inputs+=("$work/$1")
    shift
  done
  [ $# -gt 0 ] && shift
  effects=("$@")
  sox -R "${inputs[@]}" "${fmt[@]}" "$out/$name" "${effects[@]}" gain -n -3
}

# uhoh: a falling two-note "uh-oh", the second note sagging a little.
tone uh.wav 0.2 triangle G4 sine mix G5 fade q 0.015 0.2 0.05
tone oh.wav 0.3 triangle E4-D4 sine mix E5-D5 fade q 0.015 0.3 0.12
finish uhoh.wav uh.wav oh.wav

# tada: a quick pick-up note, then a bright major chord ringing out.
tone ta.wav 0.12 square C5 sine mix C6 fade q 0.005 0.12 0.03 vol 0.5
tone da.wav 0.9 sawtooth C5 sine mix E5 sine mix G5 sine mix C6 \
  vol 0.5 lowpass 2500 fade q 0.01 0.9 0.6
finish tada.wav ta.wav da.wav

# laser2: a bean zapped out of the jar, a fast rising sweep.
tone laser.wav 0.25 square 300/3000 vol 0.5 lowpass 3000 fade q 0.005 0.25 0.08
finish laser2.wav laser.wav

# chimes: a brick set in place, three little bells going up.
tone c1.wav 0.1 sine E6 sine mix B6 fade q 0.002 0.1 0.08
tone c2.wav 0.1 sine G6 sine mix D7 fade q 0.002 0.1 0.08
tone c3.wav 0.14 sine C7 sine mix G7 fade q 0.002 0.14 0.12
finish chimes.wav c1.wav c2.wav c3.wav

# pboing1: a ball bouncing, a hard hit whose pitch drops away.
tone bounce.wav 0.22 sine 700/180 fade q 0.002 0.22 0.15
finish pboing1.wav bounce.wav

# zipecho: a short zip up with echoes trailing after it.
tone zip.wav 0.08 sawtooth 600/2400 vol 0.5 lowpass 3500 fade q 0.003 0.08 0.02 pad 0 0.2
finish zipecho.wav zip.wav -- echo 0.6 0.9 60 0.45 120 0.25

# skrplunk: a disc scraped across the board and put down with a plunk.
tone skr.wav 0.07 brownnoise highpass 800 fade q 0.01 0.07 0.02 vol 0.4
tone plunk.wav 0.2 pluck G3 lowpass 1500 fade q 0.002 0.2 0.15
finish skrplunk.wav skr.wav plunk.wav

# lgbubble: a large bubble rising and bursting.
tone bubble.wav 0.16 sine 250/900 fade q 0.02 0.16 0.05 tremolo 30 40
finish lgbubble.wav bubble.wav

# mtlbong / hibong: struck metal, inharmonic partials dying away; the high
# one is a fifth and an octave up and shorter.
tone mtl.wav 0.35 sine 330 sine mix 910 sine mix 1780 fade q 0.002 0.35 0.32
finish mtlbong.wav mtl.wav
tone hi.wav 0.25 sine 990 sine mix 2730 sine mix 5340 fade q 0.002 0.25 0.23
finish hibong.wav hi.wav

# corkpop: a cork pulled out, a tiny burst and a quick falling "pop".
tone pop1.wav 0.015 whitenoise fade q 0.001 0.015 0.01 vol 0.5
tone pop2.wav 0.14 sine 1400/350 fade q 0.001 0.14 0.12
finish corkpop.wav pop1.wav pop2.wav

# conwin: a pair found, a happy run up the scale ending on a held note.
tone w1.wav 0.14 triangle C5 fade q 0.005 0.14 0.04
tone w2.wav 0.14 triangle E5 fade q 0.005 0.14 0.04
tone w3.wav 0.14 triangle G5 fade q 0.005 0.14 0.04
tone w4.wav 0.55 triangle C6 sine mix E6 fade q 0.005 0.55 0.35
finish conwin.wav w1.wav w2.wav w3.wav w4.wav

# boing: a spring wobbling, a low tone with a fast wobble sliding down.
tone boing.wav 0.35 sine 260/120 sine fmod 14 fade q 0.005 0.35 0.2
finish boing.wav boing.wav

# space: a new best score, a shimmering sweep up and slowly back down.
tone up.wav 0.45 sine 200/1200 sine mix 300/1800 tremolo 8 30 fade q 0.05 0.45 0
tone down.wav 0.55 sine 1200/800 sine mix 1800/1200 tremolo 8 30 fade q 0 0.55 0.4
finish space.wav up.wav down.wav -- reverb 40

for f in "$out"/*.wav; do
  printf '%-14s %ss\n' "$(basename "$f")" "$(soxi -D "$f")"
done
