#!/usr/bin/env bash
# Synthesises the language-independent effects: effects.sh OUT_DIR WORK_DIR
# $(Decay ...) is split into effect arguments on purpose.
# shellcheck disable=SC2046
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"
out=$1
work=$2
mkdir -p "$out" "$work"

# Joins files end to end.
Join() {
  local dest=$1
  shift
  Sox "$@" -b 32 -e floating-point "$dest"
}

# Delays a file by SECONDS of silence in front.
Delay() {
  Sox "$1" -b 32 -e floating-point "$2" pad "$3"
}

# A struck bell-like tone: a partial and its octave, dying away.
Ding() {
  local dest=$1 len=$2 pitch=$3
  Synth "$dest.a.wav" "$len" "sine %$pitch" fade q 0.004 $(Decay "$len")
  Synth "$dest.b.wav" "$len" "sine %$((pitch + 12))" vol 0.3 fade q 0.004 fade l 0 "$len" "$len"
  MixFiles "$dest" "$dest.a.wav" "$dest.b.wav"
}

# One laughing syllable: a buzzy voice through two formant peaks, led by a breath.
Giggle() {
  local dest=$1 len=$2 from=$3 to=$4 f1=$5 f2=$6
  Synth "$dest.v.wav" "$len" "sawtooth $from-$to" lowpass 3500 vol 0.25 \
    equalizer "$f1" 1.2q +14 equalizer "$f2" 1.5q +10 highpass 250 \
    fade h 0.025 "$len" 0.07
  Synth "$dest.h.wav" 0.06 "pinknoise" bandpass 1800 1.0q fade h 0.005 0.06 0.05
  MixFiles "$dest" "$dest.v.wav" "$dest.h.wav"
}

# A laugh made of syllables: Laugh DEST GAP "LEN FROM TO F1 F2" ...
Laugh() {
  local dest=$1 gap=$2 parts=() i=0 syllable
  shift 2
  for syllable in "$@"; do
    # shellcheck disable=SC2086
    Giggle "$dest.$i.wav" $syllable
    Silence "$dest.$i.gap.wav" "$gap"
    parts+=("$dest.$i.wav" "$dest.$i.gap.wav")
    i=$((i + 1))
  done
  Join "$dest" "${parts[@]}"
}

# Referee whistle: two tones 32 Hz apart beat into the pea's trill.
Whistle() {
  local w=$1
  Synth "$w/a.wav" 0.85 "sine 2880-2950" fade q 0.03 0.85 0.14 vol 0.5
  Synth "$w/b.wav" 0.85 "sine 2912-2982" fade q 0.03 0.85 0.14 vol 0.5
  Synth "$w/c.wav" 0.85 "sine 5790-5930" fade q 0.03 0.85 0.14 vol 0.06
  Synth "$w/n.wav" 0.85 "whitenoise" highpass 2500 lowpass 8000 fade q 0.01 0.85 0.2 vol 0.05
  MixFiles "$w/clip.wav" "$w/a.wav" "$w/b.wav" "$w/c.wav" "$w/n.wav"
}

# Floating "+N": a quick two-note pling upwards.
Points() {
  local w=$1
  Ding "$w/a.wav" 0.08 19
  Ding "$w/b.wav" 0.24 26
  Join "$w/clip.wav" "$w/a.wav" "$w/b.wav"
}

# "Ta-daam!": a short pickup chord, then a bright held major chord.
Fanfare() {
  local w=$1 parts=() p
  for p in -2 2 5; do
    Synth "$w/ta$p.wav" 0.16 "sawtooth %$p sawtooth mix %$p.08" lowpass 2800 fade h 0.01 0.16 0.05
    parts+=("$w/ta$p.wav")
  done
  MixFiles "$w/ta.wav" "${parts[@]}"
  parts=()
  for p in 3 7 10 15; do
    Synth "$w/dam$p.wav" 1.3 "sawtooth %$p sawtooth mix %$p.1" lowpass 3000 \
      tremolo 5.5 12 fade h 0.02 1.3 0.9
    parts+=("$w/dam$p.wav")
  done
  Synth "$w/cym.wav" 1.3 "whitenoise" highpass 5000 fade q 0.005 $(Decay 1.3) vol 0.12
  Synth "$w/boom.wav" 0.5 "sine 110-55" fade q 0.003 $(Decay 0.5) vol 0.9
  MixFiles "$w/dam.wav" "${parts[@]}" "$w/cym.wav" "$w/boom.wav"
  Silence "$w/rest.wav" 0.05
  Join "$w/seq.wav" "$w/ta.wav" "$w/rest.wav" "$w/dam.wav"
  Sox "$w/seq.wav" -b 32 -e floating-point "$w/clip.wav" reverb 30 50 60 0 10 fade 0 -0 0.15
}

# A star popping in: a twinkling run up with a shimmer behind it.
Star() {
  local w=$1 parts=() i=0 p
  for p in 15 19 22 27 31; do
    Ding "$w/n$i.wav" 0.45 "$p"
    Delay "$w/n$i.wav" "$w/d$i.wav" "$(awk -v i=$i 'BEGIN { print i * 0.05 }')"
    parts+=("$w/d$i.wav")
    i=$((i + 1))
  done
  Synth "$w/sh.wav" 0.7 "whitenoise" highpass 7000 tremolo 22 80 fade h 0.05 0.7 0.5 vol 0.15
  MixFiles "$w/mix.wav" "${parts[@]}" "$w/sh.wav"
  Sox "$w/mix.wav" -b 32 -e floating-point "$w/echo.wav" pad 0 0.2 echo 0.8 0.6 90 0.3
  Sox "$w/echo.wav" -b 32 -e floating-point "$w/clip.wav" fade 0 -0 0.15
}

# The effort button: a soft rising bloop.
Tap() {
  local w=$1
  Synth "$w/clip.wav" 0.1 "sine 480-950" fade h 0.004 0.1 0.08
}

# Loops are a steady bed cross-faded into itself with events laid on top; an
# event's tail that runs past the end comes round to the start.
# `Events BED OUT LOOP SOUND@SECONDS...`
Events() {
  local bed=$1 dest=$2 loop=$3 e i=0
  local parts=("$bed")
  shift 3
  for e in "$@"; do
    Delay "${e%@*}" "$dest.e$i.wav" "${e#*@}"
    parts+=("$dest.e$i.wav")
    i=$((i + 1))
  done
  MixFiles "$dest.all.wav" "${parts[@]}"
  WrapTail "$dest.all.wav" "$dest" "$loop"
}

# Seconds of a number of samples, for synth lengths.
Seconds() {
  awk -v n="$1" -v r="$RATE" 'BEGIN { print n / r }'
}

# Treadmill belt: motor hum and whine, belt rumble, and the belt's seam
# clacking by twice a loop. Tones are whole multiples of the loop's rate.
Treadmill() {
  local w=$1 loop=$((RATE * 2)) fade=$((RATE / 4)) len
  len=$(Seconds $((loop + fade)))
  Synth "$w/hum.wav" "$len" "sawtooth 100" lowpass 700 vol 0.35
  Synth "$w/whine.wav" "$len" "sine 760" tremolo 3 30 vol 0.06
  Synth "$w/belt.wav" "$len" "brownnoise" lowpass 900 highpass 60 vol 0.6
  MixFiles "$w/steady.wav" "$w/hum.wav" "$w/whine.wav" "$w/belt.wav"
  CrossfadeLoop "$w/steady.wav" "$w/bed.wav" "$loop" "$fade"
  Synth "$w/clack.wav" 0.08 "pinknoise" bandpass 1200 2q fade l 0.002 0.08 0.075 vol 0.5
  Synth "$w/thud.wav" 0.1 "sine 90-50" fade q 0.002 $(Decay 0.1) vol 0.6
  MixFiles "$w/seam.wav" "$w/clack.wav" "$w/thud.wav"
  Events "$w/bed.wav" "$w/clip.wav" "$loop" "$w/seam.wav@0" "$w/seam.wav@1"
}

# A fall: a cartoon giggle stepping down.
FallLaugh() {
  local w=$1
  Laugh "$w/clip.wav" 0.05 \
    "0.13 640 600 700 2100" "0.12 600 560 700 2100" "0.12 560 520 700 2000" \
    "0.12 520 480 700 2000" "0.2 480 400 650 1900"
}

# Happy child laughter: higher, longer, swinging up and down.
ChildLaugh() {
  local w=$1
  Laugh "$w/hi.wav" 0.045 \
    "0.11 820 900 850 2300" "0.1 900 860 850 2300" "0.1 880 840 850 2300" \
    "0.1 860 820 800 2200" "0.1 840 800 800 2200" "0.1 800 760 800 2200" "0.22 760 660 750 2100"
  Laugh "$w/lo.wav" 0.06 \
    "0.12 700 660 800 1900" "0.12 680 640 800 1900" "0.12 660 620 800 1900" "0.2 620 540 750 1800"
  Delay "$w/lo.wav" "$w/lo2.wav" 0.35
  Sox "$w/lo2.wav" -b 32 -e floating-point "$w/lo3.wav" vol 0.6
  MixFiles "$w/mix.wav" "$w/hi.wav" "$w/lo3.wav"
  Sox "$w/mix.wav" -b 32 -e floating-point "$w/clip.wav" reverb 20 50 40 0 0 fade 0 -0 0.1
}

# Jump rope: swish over the head, slap on the floor, feet landing; four turns.
Rope() {
  local w=$1 parts=() i
  Synth "$w/swish.wav" 0.22 "pinknoise" sinc 700-3000 fade h 0.15 0.22 0.07 vol 0.7
  Synth "$w/slap.wav" 0.03 "whitenoise" sinc 1500-6000 fade l 0.001 0.03 0.028
  Synth "$w/feet.wav" 0.12 "sine 120-55" fade q 0.003 $(Decay 0.12) vol 0.8
  Delay "$w/slap.wav" "$w/slap2.wav" 0.2
  Delay "$w/feet.wav" "$w/feet2.wav" 0.24
  Silence "$w/turn.wav" 0.5
  MixFiles "$w/one.wav" "$w/turn.wav" "$w/swish.wav" "$w/slap2.wav" "$w/feet2.wav"
  for i in 1 2 3 4; do parts+=("$w/one.wav"); done
  Join "$w/clip.wav" "${parts[@]}"
}

# A kick landing on the punching bag.
Kick() {
  local w=$1
  Synth "$w/body.wav" 0.3 "sine 190-70" fade q 0.002 $(Decay 0.3) vol 0.4
  Synth "$w/whap.wav" 0.12 "pinknoise" bandpass 700 0.8q equalizer 1800 1q +4 fade q 0.001 $(Decay 0.12)
  Synth "$w/swoosh.wav" 0.12 "pinknoise" sinc 1000-4000 fade h 0.1 0.12 0.02 vol 0.25
  Delay "$w/body.wav" "$w/body2.wav" 0.1
  Delay "$w/whap.wav" "$w/whap2.wav" 0.1
  MixFiles "$w/clip.wav" "$w/swoosh.wav" "$w/body2.wav" "$w/whap2.wav"
}

# Bus engine: a diesel chugging along with road noise, and the road's bumps.
# With "muffled" it is the same bus heard from inside: low-passed, a little
# room, and the windows rattling.
Bus() {
  local w=$1 muffle=$2 loop=$((RATE * 4)) fade=$((RATE / 2)) len
  len=$(Seconds $((loop + fade)))
  Synth "$w/engine.wav" "$len" "square 36" lowpass 1200 equalizer 400 1q +6 tremolo 9 60 vol 0.45
  Synth "$w/harm.wav" "$len" "sawtooth 72" lowpass 1500 tremolo 4.5 40 vol 0.15
  Synth "$w/road.wav" "$len" "pinknoise" lowpass 1500 highpass 80 vol 0.25
  MixFiles "$w/steady.wav" "$w/engine.wav" "$w/harm.wav" "$w/road.wav"
  CrossfadeLoop "$w/steady.wav" "$w/bed.wav" "$loop" "$fade"
  Synth "$w/bump.wav" 0.18 "pinknoise" lowpass 500 fade q 0.002 $(Decay 0.18) vol 0.9
  local events=("$w/bump.wav@0" "$w/bump.wav@2.2") t
  if [ "$muffle" != muffled ]; then
    Events "$w/bed.wav" "$w/clip.wav" "$loop" "${events[@]}"
    return
  fi
  Synth "$w/rattle.wav" 0.04 "whitenoise" bandpass 2500 3q fade l 0.001 0.04 0.038 vol 0.5
  for t in 0 0.07 0.7 1.9 2.2 2.27 3.5; do events+=("$w/rattle.wav@$t"); done
  Events "$w/bed.wav" "$w/outside.wav" "$loop" "${events[@]}"
  # Filtered as a loop: the ringing past the end belongs to the start.
  Sox "$w/outside.wav" -b 32 -e floating-point "$w/inside.wav" pad 0 1 lowpass 700 bass +4 reverb 20 50 20 0
  WrapTail "$w/inside.wav" "$w/clip.wav" "$loop"
}

# A page turning: a papery swish that rises and settles with a soft flap.
Page() {
  local w=$1
  Synth "$w/swish.wav" 0.55 "pinknoise" sinc 1500-7000 tremolo 37 35 fade q 0.3 0.55 0.25 vol 0.8
  Synth "$w/flap.wav" 0.12 "pinknoise" lowpass 900 fade q 0.002 $(Decay 0.12) vol 0.7
  Delay "$w/flap.wav" "$w/flap2.wav" 0.48
  MixFiles "$w/clip.wav" "$w/swish.wav" "$w/flap2.wav"
}

# A photo popping up: a bubbly swoop and a ding.
Pop() {
  local w=$1
  Synth "$w/swoop.wav" 0.14 "sine 380-1300" fade h 0.01 0.14 0.04
  Ding "$w/ding.wav" 0.35 22
  Delay "$w/ding.wav" "$w/ding2.wav" 0.11
  MixFiles "$w/clip.wav" "$w/swoop.wav" "$w/ding2.wav"
}

# A door creaking open: stick-slip pulses whose rate wavers, through the wood's
# resonances.
Creak() {
  local w=$1 parts=() i=0 seg len from to
  for seg in "0.35 24 46" "0.3 46 38" "0.4 38 58" "0.25 58 30"; do
    read -r len from to <<<"$seg"
    Synth "$w/s$i.wav" "$len" "sawtooth $from-$to"
    parts+=("$w/s$i.wav")
    i=$((i + 1))
  done
  Join "$w/pulses.wav" "${parts[@]}"
  Sox "$w/pulses.wav" -b 32 -e floating-point "$w/clip.wav" highpass 300 \
    equalizer 850 2q +12 equalizer 1700 3q +9 equalizer 3100 4q +6 lowpass 5000 \
    tremolo 6 40 fade h 0.08 -0 0.15
}

# The scene freezing into a photo: a shutter click-clack and a shimmer.
Snapshot() {
  local w=$1 parts=() i=0 p
  Synth "$w/click.wav" 0.025 "whitenoise" highpass 2000 fade l 0.001 0.025 0.024
  Synth "$w/clunk.wav" 0.06 "sine 300-120" fade q 0.001 $(Decay 0.06) vol 0.6
  MixFiles "$w/c1.wav" "$w/click.wav" "$w/clunk.wav"
  Delay "$w/c1.wav" "$w/c2.wav" 0.07
  for p in 24 28 31 36; do
    Synth "$w/t$i.wav" 0.9 "sine %$p" tremolo 9 40 fade h 0.25 0.9 0.55 vol 0.18
    parts+=("$w/t$i.wav")
    i=$((i + 1))
  done
  MixFiles "$w/glow.wav" "${parts[@]}"
  Delay "$w/glow.wav" "$w/glow2.wav" 0.1
  MixFiles "$w/clip.wav" "$w/click.wav" "$w/c2.wav" "$w/glow2.wav"
}

# Interface button: a short wooden tick.
Click() {
  local w=$1
  Synth "$w/tick.wav" 0.05 "sine 1500-900" fade l 0.001 0.05 0.048
  Synth "$w/edge.wav" 0.008 "whitenoise" highpass 3000 fade l 0 0.008 0.008 vol 0.4
  MixFiles "$w/clip.wav" "$w/tick.wav" "$w/edge.wav"
}

# How each effect of the catalogue is made: a maker and its argument.
declare -A MAKER=(
  [VISTOK]=Whistle [Ozki]=Points [tadam6]=Fanfare [Zvezdochki]=Star
  ["Knopka stolbik"]=Tap ["begova dorozka"]=Treadmill ["Smex 1"]=FallLaugh
  ["Prigaet na skokalke"]=Rope ["Udar nogoy"]=Kick [Avtobus]="Bus open" [Avtobus2]="Bus muffled"
  ["perevorachivaet listok"]=Page [buttonsSound]=Pop ["Dzi smex 2"]=ChildLaugh
  [Skrip]=Creak ["SINIY KRUPAN 1"]=Snapshot ["Button - Click"]=Click
)

MakeEffect() {
  local name=$1 kind=$2 w maker arg
  w="$work/$(Serial "$name")"
  mkdir -p "$w"
  read -r maker arg <<<"${MAKER[$name]:?no maker for $name}"
  # shellcheck disable=SC2086
  "$maker" "$w" $arg
  Publish "$w/clip.wav" "$out" "$name" "$kind"
}

pids=()
for entry in "${CLIPS[@]}"; do
  IFS='|' read -r name kind <<<"$entry"
  [ "$kind" = music ] && continue
  MakeEffect "$name" "$kind" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
