#!/usr/bin/env bash
# Renders every SVG under assets/ into one labelled PNG grid, for reviewing the art as a set.
# Usage: tools/contact_sheet.sh [output.png] [filter]
#   output  default build/contact_sheet.png
#   filter  only files whose path contains this text (e.g. Characters/Flumo)
# Needs rsvg-convert (librsvg2-bin) and montage (imagemagick):
#   scripts/install-deps.sh --content-tools
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$repo/build/contact_sheet.png}
filter=${2:-}
tile=${CONTACT_TILE:-200}
columns=${CONTACT_COLUMNS:-10}

for tool in rsvg-convert montage; do
  command -v "$tool" >/dev/null || { echo "contact_sheet: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t files < <(cd "$repo/assets" && find . -name '*.svg' -path "*$filter*" |
  sed 's|^\./||' | sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "contact_sheet: no SVG under assets/ matches '$filter'" >&2
  exit 1
fi

args=()
for i in "${!files[@]}"; do
  file=${files[$i]}
  png=$(printf '%s/%04d.png' "$work" "$i")
  # Fit each sprite in the tile; the label keeps its real size so scale stays readable.
  rsvg-convert --keep-aspect-ratio -w "$tile" -h "$tile" -o "$png" "$repo/assets/$file"
  size=$(sed -n 's/.*<svg[^>]* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1x\2/p' \
    "$repo/assets/$file" | head -1)
  label=${file#Sprites/}
  args+=(-label "${label%.svg} ${size}" "$png")
done

mkdir -p "$(dirname "$out")"
montage "${args[@]}" -tile "${columns}x" -geometry "${tile}x${tile}+10+10" \
  -background '#D5DAE8' -fill '#2E2A4F' -font DejaVu-Sans -pointsize 11 "$out"
echo "contact sheet: ${#files[@]} sprites -> $out"
