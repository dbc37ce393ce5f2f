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

# espeak-ng voice, pitch (0-99) and speed (words per minute) per speaker and
# language: unhurried for small children, the trainer warm, Flumo young and
# bright, his cousin a little deeper.
declare -A SPEAKER=(
  [trainer.English]="en-us+f3 58 135"
  [trainer.Russian]="ru+f3 58 130"
  [flumo.English]="en-us+f4 82 145"
  [flumo.Russian]="ru+f4 82 140"
  [cousin.English]="en-us+m3 48 135"
  [cousin.Russian]="ru+m3 48 130"
)

# Speak OUT_WAV SPEAKER LANGUAGE TEXT: speech trimmed of silence, cleaned of
# rumble and hiss, with short fades.
Speak() {
  local dest=$1 speaker=$2 language=$3 text=$4 voice pitch speed
  local setting=${SPEAKER[$speaker.$language]:?no voice for $speaker in $language}
  read -r voice pitch speed <<<"$setting"
  espeak-ng -v "$voice" -p "$pitch" -s "$speed" -g 0 -z -w "$dest.raw.wav" "$text"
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

pids=()
for language in "${LANGUAGES[@]}"; do
  dir="$assets/Sounds/MultiLanguage/$language"
  while IFS=$'\t' read -r name speaker text; do
    SpeakLine "$speaker" "$language" "$text" "$dir" "$name" &
    pids+=($!)
  done < <(jq -r --arg l "$language" \
    'to_entries[] | [.key, .value.speaker, (.value[$l] // error("\(.key) has no \($l) line"))] | @tsv' \
    "$here/voice_lines.json")
  speaker=$(jq -r .speaker "$here/rateme_lines.json")
  text=$(jq -r --arg l "$language" '.[$l]' "$here/rateme_lines.json")
  SpeakLine "$speaker" "$language" "$text" "$assets/RateMeModuleRes" "rateme_$language" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

# The rate-me dialogue's text resource: one "Language:text" line per language.
for language in "${LANGUAGES[@]}"; do
  printf '%s:%s\n' "$language" "$(jq -r --arg l "$language" '.[$l]' "$here/rateme_lines.json")"
done >"$assets/RateMeModuleRes/RateMeText.txt"
