# shellcheck shell=bash disable=SC2034
# Shared helpers and the clip catalogue of the sound generators; sourced, never run
# (so the settings below are used by the scripts that source it).

shopt -s inherit_errexit

RATE=44100
OGG_QUALITY=3
# Speech needs less: the voices are a quarter smaller at the lower setting.
declare -A OGG_QUALITY_OF=([voice]=0)
# The voiced languages (voices.sh says why the others are not).
LANGUAGES=(
  English Russian Arabic Belarusian Catalan Chinese Czech Danish Dutch Finnish French German Greek
  Hindi Indonesian Italian Japanese Korean Norwegian Polish Portuguese Romanian Spanish Swedish
  Turkish Ukrainian Vietnamese
)

# Every language-independent clip with its kind: "effect", "loop" (an effect
# the game loops) or "music" (a menu and map loop). The kind sets loudness and
# checks; effects.sh and music.sh say how each one is made.
CLIPS=(
  "VISTOK|effect" "Ozki|effect" "tadam6|effect" "Zvezdochki|effect"
  "Knopka stolbik|effect" "begova dorozka|loop" "Smex 1|effect"
  "Prigaet na skokalke|effect" "Udar nogoy|effect" "Avtobus|loop" "Avtobus2|loop"
  "perevorachivaet listok|effect" "buttonsSound|effect" "Dzi smex 2|effect"
  "Skrip|effect" "SINIY KRUPAN 1|effect" "Button - Click|effect"
  "Loop 4 song|music" "Loop 6 song|music" "Loop 25 song|music"
)

# Peak ceiling, with room for the overshoot of lossy coding on sharp attacks,
# and the loudness (see Loudness) each kind is brought to. Effects sit a little
# under the voices so that nothing played over a line drowns it.
CEILING_DB=-1.5
declare -A TARGET_DB=([voice]=-13 [effect]=-15 [loop]=-19 [music]=-17)

# Runs sox with -R, so that noise and dither repeat from run to run, and fails
# when any stage clipped: sox works in fixed point and would cut peaks silently.
Sox() {
  local err
  if ! err=$(sox -R -V2 "$@" 2>&1 >/dev/null); then
    echo "$err" >&2
    return 1
  fi
  if [[ $err == *clipped* ]]; then
    echo "sox clipped in: sox $*" >&2
    echo "$err" >&2
    return 1
  fi
  if [ -n "$err" ]; then echo "$err" >&2; fi
}

# Synthesises mono float audio: `Synth OUT LENGTH "WAVES" [EFFECTS...]`, WAVES being
# the generator part of a sox synth command, such as "sine 440 sine mix 660".
# The raw waveform starts well under full scale so that filters and mixes
# downstream have room; clips are levelled at the end anyway.
SYNTH_LEVEL=0.25
Synth() {
  local out=$1 len=$2 waves=$3
  shift 3
  # shellcheck disable=SC2086
  Sox -r "$RATE" -c 1 -n -b 32 -e floating-point "$out" synth "$len" $waves vol "$SYNTH_LEVEL" "$@"
}

# Fades that let a struck sound die away over LENGTH as a real one does, as
# (1 - t)^2; sox's log fade is all but gone within a tenth of its length.
# Used unquoted, as effect arguments: `... fade q 0.002 $(Decay 0.3)`.
Decay() {
  echo "fade t 0 $1 $1 fade t 0 $1 $1"
}

Silence() {
  Synth "$1" "$2" "sine 0" vol 0
}

# Mixes files at unit gain (sox -m would otherwise scale each by 1/n).
MixFiles() {
  local out=$1
  shift
  if [ $# -eq 1 ]; then
    cp "$1" "$out"
    return
  fi
  local args=() f
  for f in "$@"; do args+=(-v 1 "$f"); done
  Sox -m "${args[@]}" -b 32 -e floating-point "$out"
}

# One line of `sox stats` for the mono mix of a file: StatOf FILE KEY [EFFECTS...]
StatOf() {
  local file=$1 key=$2
  shift 2
  sox -V1 "$file" -n remix - "$@" stats 2>&1 | awk -v k="$key" 'index($0, k) == 1 { print $NF }'
}

# Loudness as the ear roughly hears it: rumble below 100 Hz counts less and the
# presence band more, then the loudest 50 ms window (dB).
Loudness() {
  StatOf "$1" "RMS Pk dB" highpass 100 treble 4 1500
}

PeakDb() {
  StatOf "$1" "Pk lev dB"
}

# Brings IN to TARGET loudness without letting its peak pass the ceiling.
Level() {
  local in=$1 out=$2 target=$3 gain
  gain=$(awk -v t="$target" -v l="$(Loudness "$in")" -v p="$(PeakDb "$in")" -v c="$CEILING_DB" \
    'BEGIN { g = t - l; if (p + g > c) g = c - p; printf "%.2f", g }')
  Sox "$in" -b 32 -e floating-point "$out" gain "$gain"
}

# Stable Ogg stream serial per clip name, so regenerating changes no byte.
Serial() {
  printf '%s' "$1" | cksum | cut -d' ' -f1
}

# Encodes a clip as Ogg Vorbis: Encode IN OUT_OGG NAME [QUALITY]
Encode() {
  Sox "$1" -b 16 "$1.16.wav"
  oggenc -Q -q "${4:-$OGG_QUALITY}" -s "$(Serial "$3")" -o "$2" "$1.16.wav"
}

# How a loop joins up once decoded: "STEP ROUGH RMS" over the 2000 samples on
# either side of the loop point. STEP is how far the first sample lands from
# where the last two point (a click shows as a large STEP); ROUGH is the
# largest such miss anywhere else in that window.
SeamStats() {
  {
    sox -V1 "$1" -t dat - remix - trim -2000s
    sox -V1 "$1" -t dat - remix - trim 0 2000s
  } | awk '
    !/^;/ { x[n++] = $2 }
    END {
      half = n / 2
      for (i = 0; i < n; i++) energy += x[i] * x[i]
      for (i = 2; i < n; i++) {
        e = x[i] - (2 * x[i - 1] - x[i - 2])
        if (e < 0) e = -e
        if (i == half || i == half + 1) { if (e > step) step = e } else if (e > rough) rough = e
      }
      printf "%.5f %.5f %.5f\n", step, rough, sqrt(energy / n)
    }'
}

# A loop is seamless when its join is no rougher than the sound around it, or
# the jump is under 3 % of the level there.
SeamIsClean() {
  local step rough rms
  read -r step rough rms <<<"$(SeamStats "$1")"
  awk -v s="$step" -v r="$rough" -v m="$rms" 'BEGIN { exit !(s <= r || s <= 0.03 * m) }'
}

# Delays a loop by SAMPLES, what falls off the end coming round to the start.
Rotate() {
  local in=$1 out=$2 by=$3 split
  if [ "$by" -eq 0 ]; then
    cp "$in" "$out"
    return
  fi
  split=$(($(soxi -s "$in") - by))
  Sox "$in" -b 32 -e floating-point "$out.late.wav" trim "${split}s"
  Sox "$in" -b 32 -e floating-point "$out.early.wav" trim 0 "${split}s"
  Sox "$out.late.wav" "$out.early.wav" -b 32 -e floating-point "$out"
}

# Encodes a steady loop. Lossy coding leaves each end of a file a little off,
# which can tick at the join. A steady loop sounds the same from any starting
# point, so of sixteen rotations the one whose decoded join is smoothest (for
# its level) is kept.
EncodeLoop() {
  local in=$1 ogg=$2 name=$3 len k best="" score
  len=$(soxi -s "$in")
  for k in $(seq 0 15); do
    Rotate "$in" "$in.r$k.wav" $((len * k / 16))
    Encode "$in.r$k.wav" "$in.r$k.ogg" "$name"
    score=$(SeamStats "$in.r$k.ogg" | awk '{ printf "%.6f", $1 / ($3 + 1e-9) }')
    if [ -z "$best" ] || awk -v a="$score" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
      best="$score $in.r$k.ogg"
    fi
  done
  cp "${best#* }" "$ogg"
}

# Levels and encodes one clip of a kind: Publish IN DIR NAME KIND
Publish() {
  local in=$1 dir=$2 name=$3 kind=$4
  mkdir -p "$dir"
  Level "$in" "$in.lvl.wav" "${TARGET_DB[$kind]}"
  if [ "$kind" = loop ]; then
    EncodeLoop "$in.lvl.wav" "$dir/$name.ogg" "$name"
  else
    Encode "$in.lvl.wav" "$dir/$name.ogg" "$name" "${OGG_QUALITY_OF[$kind]:-$OGG_QUALITY}"
  fi
}

# Folds everything past LOOP samples back onto the start, so a ringing tail
# (reverb, a note held over the bar line) continues across the loop point.
WrapTail() {
  local in=$1 out=$2 loop=$3
  if [ "$(soxi -s "$in")" -le "$loop" ]; then
    Sox "$in" -b 32 -e floating-point "$out" pad 0 "$((loop - $(soxi -s "$in")))s"
    return
  fi
  Sox "$in" -b 32 -e floating-point "$in.body.wav" trim 0 "${loop}s"
  Sox "$in" -b 32 -e floating-point "$in.tail.wav" trim "${loop}s"
  MixFiles "$in.mix.wav" "$in.body.wav" "$in.tail.wav"
  Sox "$in.mix.wav" -b 32 -e floating-point "$out" trim 0 "${loop}s"
}

# Makes a loop of LOOP samples out of a longer steady sound (noise, engines):
# the first FADE samples cross-fade with the ones just after the loop point.
CrossfadeLoop() {
  local in=$1 out=$2 loop=$3 fade=$4
  Sox "$in" -b 32 -e floating-point "$in.head.wav" trim 0 "${loop}s" fade q "${fade}s"
  Sox "$in" -b 32 -e floating-point "$in.tail.wav" trim "${loop}s" "${fade}s" fade q 0 "${fade}s" "${fade}s"
  MixFiles "$in.mix.wav" "$in.head.wav" "$in.tail.wav"
  Sox "$in.mix.wav" -b 32 -e floating-point "$out" trim 0 "${loop}s"
}
