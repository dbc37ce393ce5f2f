#!/usr/bin/env bash
# Synthesises the three menu and map music loops: music.sh OUT_DIR WORK_DIR
#
# A song is a tempo, a chord per bar, a melody and drum patterns. Every note is
# cut to a whole number of samples, so a song is exactly its bars long and its
# reverb tail is folded back onto the start: the loop point has no seam.
# $(Decay ...) is split into effect arguments on purpose.
# shellcheck disable=SC2046
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"
out=$1
work=$2
mkdir -p "$out" "$work"

# Semitones from A4 of a note name such as C5, F#4 or Bb3.
Semitone() {
  local name=$1 base acc=0 rest=${1:1}
  case ${name:0:1} in
    C) base=-9 ;; D) base=-7 ;; E) base=-5 ;; F) base=-4 ;;
    G) base=-2 ;; A) base=0 ;; B) base=2 ;;
    *) echo "bad note $name" >&2; return 1 ;;
  esac
  case $rest in
    \#*) acc=1; rest=${rest:1} ;;
    b*) acc=-1; rest=${rest:1} ;;
  esac
  echo $((base + acc + 12 * (rest - 4)))
}

declare -A CHORD=(
  [C]="C4 E4 G4" [Dm]="D4 F4 A4" [Em]="E4 G4 B4" [F]="F4 A4 C5" [G]="G4 B4 D5"
  [Am]="A4 C5 E5" [Bb]="Bb4 D5 F5" [D]="D4 F#4 A4" [C7]="C4 E4 Bb4"
)

# --- instruments: NAME DEST SAMPLES SEMITONE -------------------------------
# sox's fade ends the audio where the fade-out ends, so sounds that die away
# before the note is over are padded back to the note's length. A part's level
# is set when the song is mixed.

Min() { echo $(($1 < $2 ? $1 : $2)); }

# Square lead with a slightly detuned twin, softened for small ears.
Lead() {
  Synth "$1" "$2s" "square %$3 square mix %$3.12" lowpass 2600 \
    fade q 200s "$2s" 2500s
}

# Wooden mallet: a fundamental and a fast-dying fourth partial.
Marimba() {
  local d
  d=$(Min "$2" 5000)
  Synth "$1.a.wav" "$2s" "sine %$3" fade q 100s $(Decay "$2s")
  Synth "$1.b.wav" "${d}s" "sine %$(($3 + 24))" vol 0.25 fade q 60s fade l 0 "${d}s" "${d}s" pad 0 "$(($2 - d))s"
  MixFiles "$1" "$1.a.wav" "$1.b.wav"
}

# Plucked string.
Pluck() {
  Synth "$1" "$2s" "pluck %$3" fade 0 "$2s" 1500s
}

# Round bass that dies down a little while it is held.
Bass() {
  Synth "$1" "$2s" "triangle %$3 sine mix %$3" lowpass 1400 fade q 150s "$2s" 1200s
}

# Short plucked chord stab.
Stab() {
  Synth "$1" "$2s" "triangle %$3" lowpass 3000 fade q 80s $(Decay "$2s")
}

# --- drums: NAME DEST SAMPLES (cut at the next hit of the same drum) ------------

# Drum DEST SAMPLES DECAY WAVES EFFECTS...: a hit that dies within DECAY samples.
Drum() {
  local dest=$1 total=$2 d waves=$4
  d=$(Min "$2" "$3")
  shift 4
  Synth "$dest" "${d}s" "$waves" "$@" fade q 20s $(Decay "${d}s") pad 0 "$((total - d))s"
}

Kick() { Drum "$1" "$2" 11000 "sine 160-50"; }
Hat() { Drum "$1" "$2" 1800 "whitenoise" highpass 7000; }
Clap() { Drum "$1" "$2" 6000 "pinknoise" bandpass 1500 1q tremolo 90 90; }
Shaker() { Drum "$1" "$2" 2600 "whitenoise" bandpass 6000 1q fade q 400s; }
Block() { Drum "$1" "$2" 2500 "sine 1100 sine mix 1720"; }

Snare() {
  Drum "$1.n.wav" "$2" 8000 "whitenoise" bandpass 2500 0.7q vol 0.6
  Drum "$1.t.wav" "$2" 4000 "sine 220-160" vol 0.5
  MixFiles "$1" "$1.n.wav" "$1.t.wav"
}

# --- sequencing ---------------------------------------------------------------

# Renders one note (or chord: notes joined by "+") once and reuses it.
RenderNote() {
  local cache=$1 instr=$2 samples=$3 notes=$4 file parts=() n
  file="$cache/$instr.$samples.$(Serial "$notes").wav"
  if [ ! -f "$file" ]; then
    if [ "$notes" = . ]; then
      Silence "$file" "${samples}s"
    else
      for n in ${notes//+/ }; do
        "$instr" "$file.$n.wav" "$samples" "$(Semitone "$n")"
        parts+=("$file.$n.wav")
      done
      MixFiles "$file" "${parts[@]}"
    fi
  fi
  echo "$file"
}

# Track DEST INSTRUMENT STEP_SAMPLES TOKEN...; a token is NOTES:STEPS or .:STEPS.
Track() {
  local dest=$1 instr=$2 step=$3 files=() token
  shift 3
  mkdir -p "$dest.cache"
  for token in "$@"; do
    files+=("$(RenderNote "$dest.cache" "$instr" $((${token#*:} * step)) "${token%:*}")")
  done
  Sox "${files[@]}" -b 32 -e floating-point "$dest"
}

# DrumTrack DEST DRUM STEP_SAMPLES PATTERN...; one pattern per bar, "x" a hit.
# Each hit rings until the next one; the last rings on across the loop point
# into the steps before the first, so the track is rendered from the first hit
# and rotated into place.
DrumTrack() {
  local dest=$1 drum=$2 step=$3 files=() all hits=() i
  shift 3
  all=$(printf '%s' "$@")
  for ((i = 0; i < ${#all}; i++)); do
    [ "${all:i:1}" = x ] && hits+=("$i")
  done
  mkdir -p "$dest.cache"
  for ((i = 0; i < ${#hits[@]}; i++)); do
    local next=$((i + 1 < ${#hits[@]} ? hits[i + 1] : ${#all} + hits[0]))
    files+=("$(DrumHit "$dest.cache" "$drum" $(((next - hits[i]) * step)))")
  done
  Sox "${files[@]}" -b 32 -e floating-point "$dest.rot.wav"
  Rotate "$dest.rot.wav" "$dest" $((hits[0] * step))
}

DrumHit() {
  local file="$1/$2.$3.wav"
  [ -f "$file" ] || "$2" "$file" "$3"
  echo "$file"
}

# Bass and chord parts follow the bar's chord with a rhythm of chord-tone
# indexes: "r" root, "t" third, "f" fifth, "o" octave, "c" whole chord, "." rest.
# Follow DEST INSTRUMENT STEP OCTAVE_SHIFT "r:4 f:4 ..." CHORD...
Follow() {
  local dest=$1 instr=$2 step=$3 shift_oct=$4 rhythm=$5 tokens=() chord t
  shift 5
  for chord in "$@"; do
    # shellcheck disable=SC2206
    local notes=(${CHORD[$chord]})
    for t in $rhythm; do
      local what=${t%:*} len=${t#*:} pick
      case $what in
        r) pick=$(Transpose "${notes[0]}" "$shift_oct") ;;
        t) pick=$(Transpose "${notes[1]}" "$shift_oct") ;;
        f) pick=$(Transpose "${notes[2]}" "$shift_oct") ;;
        o) pick=$(Transpose "${notes[0]}" $((shift_oct + 1))) ;;
        c) pick=$(Transpose "${notes[0]}" "$shift_oct")+$(Transpose "${notes[1]}" "$shift_oct")+$(Transpose "${notes[2]}" "$shift_oct") ;;
        .) pick=. ;;
      esac
      tokens+=("$pick:$len")
    done
  done
  Track "$dest" "$instr" "$step" "${tokens[@]}"
}

# Moves a note name by whole octaves.
Transpose() {
  local name=$1 by=$2 oct=${1: -1}
  echo "${name:0:-1}$((oct + by))"
}

# Mixes "FILE:DB" parts, each brought to DB of loudness relative to the others
# (placed around -24 dB so that their sum keeps headroom), adds a room, folds
# the tail and publishes the song. Every part must be exactly LOOP samples.
FinishSong() {
  local name=$1 w=$2 loop=$3 args=() part
  shift 3
  for part in "$@"; do
    if [ "$(soxi -s "${part%:*}")" -ne "$loop" ]; then
      echo "$name: ${part%:*} is $(soxi -s "${part%:*}") samples, not $loop" >&2
      return 1
    fi
    args+=(-v "$(awk -v want="${part#*:}" -v now="$(Loudness "${part%:*}")" \
      'BEGIN { printf "%.4f", 10 ^ ((want - 24 - now) / 20) }')" "${part%:*}")
  done
  Sox -m "${args[@]}" -b 32 -e floating-point "$w/dry.wav"
  Sox "$w/dry.wav" -b 32 -e floating-point "$w/room.wav" channels 2 pad 0 2 \
    reverb 35 60 60 80 8 -4
  WrapTail "$w/room.wav" "$w/clip.wav" "$loop"
  Publish "$w/clip.wav" "$out" "$name" music
}

# Samples per sixteenth note at a tempo; the tempos are picked so this is whole.
StepOf() {
  echo $((RATE * 15 / $1))
}

# "Loop 4 song": a sunny walk in C, square lead over a bouncing bass.
SongSunnyWalk() {
  local name=$1 w="$work/loop4" step
  step=$(StepOf 126)
  mkdir -p "$w"
  local chords=(C G Am F C G F G F G Em Am Dm G C G)
  Track "$w/lead.wav" Lead "$step" \
    E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 \
    C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2 F5:4 E5:2 D5:2 C5:4 .:4 \
    E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 D5:2 G5:2 B5:4 D6:2 B5:2 G5:4 \
    A5:2 G5:2 F5:2 E5:2 D5:4 F5:4 G5:6 A5:2 B5:4 .:4 \
    A5:3 A5:1 G5:2 F5:2 A5:4 C6:4 B5:3 B5:1 A5:2 G5:2 B5:4 D6:4 \
    G5:2 E5:2 G5:2 B5:2 A5:2 G5:2 E5:4 A5:2 C6:2 B5:2 A5:2 E5:8 \
    F5:2 A5:2 D6:4 C6:2 A5:2 F5:4 G5:2 B5:2 D6:4 B5:2 G5:2 D5:4 \
    E5:2 G5:2 C6:2 E6:2 D6:2 C6:2 G5:4 D5:2 E5:2 F5:2 G5:2 A5:2 B5:2 .:4
  Follow "$w/bass.wav" Bass "$step" -2 "r:4 f:2 r:2 o:4 f:4" "${chords[@]}"
  Follow "$w/comp.wav" Stab "$step" 0 ".:2 c:2 .:2 c:2 .:2 c:2 .:2 c:2" "${chords[@]}"
  local beat="x.......x.x....." back="....x.......x..." hats="x.x.x.x.x.x.x.x."
  DrumTrack "$w/kick.wav" Kick "$step" $(for _ in {1..16}; do echo "$beat"; done)
  DrumTrack "$w/snare.wav" Snare "$step" \
    $(for _ in {1..7}; do echo "$back"; done) "....x.......x.xx" \
    $(for _ in {1..7}; do echo "$back"; done) "....x...x.x.xxxx"
  DrumTrack "$w/hat.wav" Hat "$step" $(for _ in {1..16}; do echo "$hats"; done)
  FinishSong "$name" "$w" $((step * 16 * 16)) \
    "$w/lead.wav:0" "$w/bass.wav:-3" "$w/comp.wav:-8" \
    "$w/kick.wav:-3" "$w/snare.wav:-6" "$w/hat.wav:-13"
}

# "Loop 6 song": a music-box waltz in F on marimba, oom-pah-pah underneath.
SongMarimbaWaltz() {
  local name=$1 w="$work/loop6" step
  step=$(StepOf 105)
  mkdir -p "$w"
  local chords=(F F C C C C F F Bb Bb F F C7 C7 F C)
  Track "$w/lead.wav" Marimba "$step" \
    C5:4 F5:4 A5:4 C6:6 A5:2 F5:4 G5:4 E5:4 G5:4 C6:6 Bb5:2 G5:4 \
    E5:4 G5:4 C6:4 Bb5:4 A5:4 G5:4 A5:4 F5:4 C5:4 F5:8 .:4 \
    D5:4 F5:4 Bb5:4 D6:6 C6:2 Bb5:4 A5:4 F5:4 A5:4 C6:8 A5:4 \
    G5:4 Bb5:4 C6:4 E6:6 D6:2 C6:4 A5:4 C6:4 A5:4 G5:4 E5:4 C5:4
  Rotate "$w/lead.wav" "$w/echo.wav" $((step * 6))
  Follow "$w/bass.wav" Bass "$step" -2 "r:4 .:8" "${chords[@]}"
  Follow "$w/comp.wav" Stab "$step" 0 ".:4 c:4 c:4" "${chords[@]}"
  DrumTrack "$w/kick.wav" Kick "$step" $(for _ in {1..16}; do echo "x..........."; done)
  DrumTrack "$w/shaker.wav" Shaker "$step" $(for _ in {1..16}; do echo "x.x.x.x.x.x."; done)
  DrumTrack "$w/block.wav" Block "$step" \
    $(for _ in {1..7}; do echo "....x...x..."; done) "....x...x.x." \
    $(for _ in {1..7}; do echo "....x...x..."; done) "....x.x.x.xx"
  FinishSong "$name" "$w" $((step * 12 * 16)) \
    "$w/lead.wav:0" "$w/echo.wav:-10" "$w/bass.wav:-4" "$w/comp.wav:-7" \
    "$w/kick.wav:-6" "$w/shaker.wav:-14" "$w/block.wav:-10"
}

# "Loop 25 song": a quick dance in G, plucked lead and a clap on two and four.
SongGymDance() {
  local name=$1 w="$work/loop25" step
  step=$(StepOf 140)
  mkdir -p "$w"
  local chords=(G D Em C G D Em C C D G Em C D G D)
  Track "$w/lead.wav" Pluck "$step" \
    B5:2 B5:2 D6:2 B5:2 A5:2 G5:2 A5:4 F#5:2 F#5:2 A5:2 F#5:2 E5:2 D5:2 E5:4 \
    G5:2 G5:2 B5:2 G5:2 F#5:2 E5:2 G5:4 E5:2 G5:2 C6:4 B5:4 A5:4 \
    B5:2 B5:2 D6:2 B5:2 A5:2 G5:2 A5:4 F#5:2 F#5:2 A5:2 D6:2 C6:2 A5:2 F#5:4 \
    G5:2 B5:2 E6:4 D6:2 B5:2 G5:4 A5:4 B5:4 G5:8 \
    E6:2 D6:2 C6:2 D6:2 E6:4 G5:4 F#6:2 E6:2 D6:2 E6:2 F#6:4 A5:4 \
    G6:4 D6:4 B5:4 G5:4 E5:2 G5:2 B5:2 E6:2 D6:4 B5:4 \
    C6:2 C6:2 E6:2 C6:2 D6:2 B5:2 G5:4 A5:2 A5:2 D6:2 A5:2 C6:2 A5:2 F#5:4 \
    G5:2 B5:2 D6:2 G6:2 F#6:2 D6:2 B5:4 A5:4 B5:2 A5:2 F#5:4 D5:4
  Track "$w/double.wav" Lead "$step" \
    B4:2 B4:2 D5:2 B4:2 A4:2 G4:2 A4:4 F#4:2 F#4:2 A4:2 F#4:2 E4:2 D4:2 E4:4 \
    G4:2 G4:2 B4:2 G4:2 F#4:2 E4:2 G4:4 E4:2 G4:2 C5:4 B4:4 A4:4 \
    .:64 \
    E5:2 D5:2 C5:2 D5:2 E5:4 G4:4 F#5:2 E5:2 D5:2 E5:2 F#5:4 A4:4 \
    G5:4 D5:4 B4:4 G4:4 E4:2 G4:2 B4:2 E5:2 D5:4 B4:4 \
    .:64
  Follow "$w/bass.wav" Bass "$step" -2 "r:2 r:2 o:2 r:2 r:2 r:2 o:2 f:2" "${chords[@]}"
  Follow "$w/comp.wav" Stab "$step" 0 ".:2 c:2 .:2 c:2 .:2 c:2 .:2 c:2" "${chords[@]}"
  DrumTrack "$w/kick.wav" Kick "$step" $(for _ in {1..16}; do echo "x...x...x...x..."; done)
  DrumTrack "$w/clap.wav" Clap "$step" \
    $(for _ in {1..7}; do echo "....x.......x..."; done) "....x.......x.x." \
    $(for _ in {1..7}; do echo "....x.......x..."; done) "....x...x.x.x.xx"
  DrumTrack "$w/hat.wav" Hat "$step" $(for _ in {1..16}; do echo "..x...x...x...x."; done)
  DrumTrack "$w/shaker.wav" Shaker "$step" $(for _ in {1..16}; do echo "xxxxxxxxxxxxxxxx"; done)
  FinishSong "$name" "$w" $((step * 16 * 16)) \
    "$w/lead.wav:0" "$w/double.wav:-9" "$w/bass.wav:-4" "$w/comp.wav:-9" \
    "$w/kick.wav:-3" "$w/clap.wav:-6" "$w/hat.wav:-13" "$w/shaker.wav:-17"
}

declare -A SONG=(["Loop 4 song"]=SongSunnyWalk ["Loop 6 song"]=SongMarimbaWaltz ["Loop 25 song"]=SongGymDance)

pids=()
for entry in "${CLIPS[@]}"; do
  IFS='|' read -r name kind <<<"$entry"
  [ "$kind" = music ] || continue
  "${SONG[$name]:?no song for $name}" "$name" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
