#!/usr/bin/env bash
# Listens to the committed sounds by measurement: check.sh [--markdown]
# Every clip of the catalogue and of the voice tables must be there, decode,
# be neither silent nor clipped, sit near its kind's loudness and length, and
# loop without a click where the game loops it. Prints one row per clip (a
# Markdown table with --markdown) and exits 1 if any clip fails. Clips are
# measured JOBS at a time (default 4).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"
assets=${FLUMO_ASSETS:-$here/../../assets}
markdown=${1:-}
JOBS=${JOBS:-4}

MAX_BYTES=600000
# Shortest and longest length per kind, seconds.
declare -A MIN_S=([voice]=0.8 [effect]=0.03 [loop]=1 [music]=20)
declare -A MAX_S=([voice]=4.2 [effect]=3 [loop]=10 [music]=40)

# Problems of one clip, one per line; none when it is fine. Leaves the clip's
# length, peak and loudness in LENGTH_S, PEAK_DB and LOUD_DB.
Problems() {
  local file=$1 kind=$2 rate channels rms
  LENGTH_S="-" PEAK_DB="-" LOUD_DB="-"
  if [ ! -f "$file" ]; then
    echo "missing"
    return
  fi
  if ! soxi "$file" >/dev/null 2>&1 || ! sox -V1 "$file" -n stats 2>/dev/null; then
    echo "does not decode"
    return
  fi
  rate=$(soxi -r "$file")
  channels=$(soxi -c "$file")
  LENGTH_S=$(soxi -D "$file")
  PEAK_DB=$(PeakDb "$file")
  LOUD_DB=$(Loudness "$file")
  rms=$(StatOf "$file" "RMS lev dB")
  [[ $rate == 44100 || $rate == 48000 ]] || echo "sample rate $rate"
  [[ $channels == 1 || $channels == 2 ]] || echo "$channels channels"
  [ "$(stat -c %s "$file")" -le "$MAX_BYTES" ] || echo "larger than $MAX_BYTES bytes"
  awk -v v="$rms" 'BEGIN { exit !(v == "-inf" || v < -45) }' && echo "silent (RMS $rms dB)"
  awk -v v="$PEAK_DB" 'BEGIN { exit !(v > -0.1) }' && echo "clipped (peak $PEAK_DB dB)"
  awk -v v="$LOUD_DB" -v max="${TARGET_DB[voice]}" 'BEGIN { exit !(v > max + 1.5) }' &&
    echo "louder than the voices ($LOUD_DB dB)"
  awk -v v="$LOUD_DB" -v t="${TARGET_DB[$kind]}" 'BEGIN { exit !(v < t - 10) }' &&
    echo "buried ($LOUD_DB dB against $kind target ${TARGET_DB[$kind]})"
  awk -v v="$LENGTH_S" -v lo="${MIN_S[$kind]}" -v hi="${MAX_S[$kind]}" 'BEGIN { exit !(v < lo || v > hi) }' &&
    echo "length $LENGTH_S s outside ${MIN_S[$kind]}-${MAX_S[$kind]} s"
  if [[ $kind == loop || $kind == music ]]; then
    SeamIsClean "$file" || echo "clicks at the loop point ($(SeamStats "$file"))"
  fi
  return 0
}

# Measures one clip, each quantity once: "LABEL\tKIND\tLENGTH\tPEAK\tLOUD\tPROBLEMS",
# the problems joined by ";" (empty when there are none).
Measure() {
  local label=$1 kind=$2 file=$3 found problems
  found=$(mktemp)
  Problems "$file" "$kind" >"$found"
  problems=$(paste -sd ';' - <"$found")
  rm -f "$found"
  [ "$LENGTH_S" = - ] || LENGTH_S=$(printf '%.2f' "$LENGTH_S")
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$label" "$kind" "$LENGTH_S" "$PEAK_DB" "$LOUD_DB" "$problems"
}

if [ "$markdown" = --measure ]; then
  Measure "$2" "$3" "$4"
  exit 0
fi

# Every clip to check, as three lines each: label, kind, file.
Clips() {
  local entry name kind language
  for entry in "${CLIPS[@]}"; do
    IFS='|' read -r name kind <<<"$entry"
    printf '%s\n%s\n%s\n' "NonLanguage/$name" "$kind" "$assets/Sounds/NonLanguage/$name.ogg"
  done
  for language in "${LANGUAGES[@]}"; do
    while read -r name; do
      printf '%s\n%s\n%s\n' "$language/$name" voice "$assets/Sounds/MultiLanguage/$language/$name.ogg"
    done < <(jq -r 'keys_unsorted[]' "$here/voice_lines.json")
    printf '%s\n%s\n%s\n' "$language/rateme" voice "$assets/RateMeModuleRes/rateme_$language.ogg"
  done
}

declare -A ROW LENGTH
order=()
while IFS= read -r line; do
  ROW[${line%%$'\t'*}]=$line
done < <(Clips | xargs -d '\n' -n 3 -P "$JOBS" "$here/check.sh" --measure)
while IFS= read -r label && IFS= read -r _ && IFS= read -r _; do order+=("$label"); done < <(Clips)

# One row per line: its English length and the shortest and longest of all voiced languages.
VoiceTable() {
  local name text language length short long
  printf '\n| line | English (s) | shortest (s) | longest (s) | English text |\n|---|---|---|---|---|\n'
  while IFS=$'\t' read -r name text; do
    short="" long=""
    for language in "${LANGUAGES[@]}"; do
      length=${LENGTH[$language/$name]}
      if [ -z "$short" ] || awk -v a="$length" -v b="${short%% *}" 'BEGIN { exit !(a < b) }'; then
        short="$length $language"
      fi
      if [ -z "$long" ] || awk -v a="$length" -v b="${long%% *}" 'BEGIN { exit !(a > b) }'; then
        long="$length $language"
      fi
    done
    printf '| %s | %s | %s (%s) | %s (%s) | %s |\n' "$name" "${LENGTH[English/$name]}" \
      "${short%% *}" "${short#* }" "${long%% *}" "${long#* }" "$text"
  done < <(jq -r 'to_entries[] | [.key, .value.English] | @tsv' "$here/voice_lines.json"
    jq -r '["rateme", .English] | @tsv' "$here/rateme_lines.json")
}

failures=0
if [ "$markdown" = --markdown ]; then
  echo "| clip | kind | length (s) | peak (dBFS) | loudness (dB) |"
  echo "|---|---|---|---|---|"
fi
for label in "${order[@]}"; do
  IFS=$'\t' read -r _ kind length peak loud problems <<<"${ROW[$label]:-$label}"
  if [ -z "${ROW[$label]:-}" ]; then
    problems="not measured"
  fi
  if [ -n "$problems" ]; then
    failures=$((failures + 1))
    length="-" peak="-" loud="-"
  fi
  LENGTH[$label]=$length
  if [ "$markdown" = --markdown ]; then
    [ "$kind" = voice ] || printf '| %s | %s | %s | %s | %s |\n' "${label#*/}" "$kind" "$length" "$peak" "$loud"
  else
    printf '%-44s %-7s %6s s  peak %6s  loud %6s  %s\n' "$label" "$kind" "$length" "$peak" "$loud" \
      "${problems:-ok}"
  fi
done
for language in "${LANGUAGES[@]}"; do
  if ! grep -q "^$language:." "$assets/RateMeModuleRes/RateMeText.txt" 2>/dev/null; then
    echo "RateMeText.txt has no $language line" >&2
    failures=$((failures + 1))
  fi
done
[ "$markdown" = --markdown ] && VoiceTable

if [ "$failures" -gt 0 ]; then
  echo "$failures clip(s) failed the check" >&2
  exit 1
fi
