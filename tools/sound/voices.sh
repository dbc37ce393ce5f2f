#!/usr/bin/env bash
# Speaks the voice lines and the rate-me line in every language of the tables:
# voices.sh ASSETS_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"
assets=$1
work=$2
mkdir -p "$work"

# espeak-ng voice per language, and each speaker's variant, pitch (0-99) and
# speed (words per minute): unhurried for small children, the trainer warm,
# Flumo young and bright, his cousin a little deeper. Hebrew and Thai have
# texts but no voice: espeak-ng reads them too poorly to be understood, so the
# game plays their English clips.
declare -A VOICE=(
  [Arabic]=ar [Belarusian]=be [Catalan]=ca [Chinese]=cmn-latn-pinyin [Czech]=cs
  [Danish]=da [Dutch]=nl [English]=en-us [Finnish]="fi" [French]=fr-fr [German]=de
  [Greek]=el [Hindi]=hi [Indonesian]=id [Italian]=it [Japanese]=ja [Korean]=ko
  [Norwegian]=nb [Polish]=pl [Portuguese]=pt [Romanian]=ro [Russian]=ru
  [Spanish]=es [Swedish]=sv [Turkish]=tr [Ukrainian]=uk [Vietnamese]=vi
)
declare -A SPEAKER=([trainer]="+f3 58 135" [flumo]="+f4 82 145" [cousin]="+m3 48 135")
# Words a minute off the speaker's speed, where a language's lines run long or
# its voice speaks fast.
declare -A PACE=([Russian]=-5 [Arabic]=25 [Chinese]=30 [Finnish]=15 [Czech]=10 [Dutch]=10
  [Indonesian]=10 [Catalan]=10 [Korean]=15 [Polish]=10 [Romanian]=10 [Turkish]=10)

# At most this many lines are spoken at once.
JOBS=${JOBS:-4}

# Speak OUT_WAV SPEAKER LANGUAGE TEXT: speech trimmed of silence, cleaned of
# rumble and hiss, with short fades.
Speak() {
  local dest=$1 speaker=$2 language=$3 text=$4 variant pitch speed
  local voice=${VOICE[$language]:?no voice for $language}
  read -r variant pitch speed <<<"${SPEAKER[$speaker]:?no speaker $speaker}"
  speed=$((speed + ${PACE[$language]:-0}))
  espeak-ng -v "$voice$variant" -p "$pitch" -s "$speed" -g 0 -z -w "$dest.raw.wav" "$text"
  Sox "$dest.raw.wav" -b 32 -e floating-point "$dest.trim.wav" vol 0.5 rate -v "$RATE" \
    highpass 90 lowpass 8500 equalizer 3000 1.5q -2 \
    silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse
  Sox "$dest.trim.wav" -b 32 -e floating-point "$dest" fade q 0.01 -0 0.03 pad 0.04 0.08
}

# SpeakLine SPEAKER LANGUAGE TEXT DIR NAME
SpeakLine() {
  local w
  w="$work/$(Serial "$4/$5")"
  mkdir -p "$w"
  Speak "$w/line.wav" "$1" "$2" "$3"
  Publish "$w/line.wav" "$4" "$5" voice
}

# Waits until fewer than JOBS lines are being spoken; fails when one failed.
Throttle() {
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
    wait -n || return 1
  done
}

# Waits for every line still being spoken; fails when one failed.
WaitAll() {
  local id
  while true; do
    id=""
    wait -n -p id && continue
    [ -z "${id:-}" ] && return 0
    echo "voices.sh: a line failed" >&2
    return 1
  done
}

for language in "${LANGUAGES[@]}"; do
  dir="$assets/Sounds/MultiLanguage/$language"
  while IFS=$'\t' read -r name speaker text; do
    Throttle
    SpeakLine "$speaker" "$language" "$text" "$dir" "$name" &
  done < <(jq -r --arg l "$language" \
    'to_entries[] | [.key, .value.speaker, (.value[$l] // error("\(.key) has no \($l) line"))] | @tsv' \
    "$here/voice_lines.json")
  speaker=$(jq -r .speaker "$here/rateme_lines.json")
  text=$(jq -r --arg l "$language" '.[$l]' "$here/rateme_lines.json")
  Throttle
  SpeakLine "$speaker" "$language" "$text" "$assets/RateMeModuleRes" "rateme_$language" &
done
WaitAll

# The rate-me dialogue's text resource: one "Language:text" line per language
# with a text, voiced or not.
jq -r 'del(.speaker) | to_entries[] | "\(.key):\(.value)"' "$here/rateme_lines.json" \
  >"$assets/RateMeModuleRes/RateMeText.txt"
