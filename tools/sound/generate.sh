#!/usr/bin/env bash
# Regenerates every sound of the game, checks them and refreshes the table of
# clips in README.md. Needs sox (with Ogg support), oggenc, espeak-ng and jq:
#   scripts/install-deps.sh --content-tools
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../.." && pwd)/assets

for tool in sox soxi oggenc espeak-ng jq; do
  command -v "$tool" >/dev/null || {
    echo "missing $tool: run scripts/install-deps.sh --content-tools" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Old files go first, so a clip dropped from the catalogue does not linger.
rm -rf "$assets/Sounds/NonLanguage" "$assets/Sounds/MultiLanguage" \
  "$assets/RateMeModuleRes"/rateme_*.ogg "$assets/RateMeModuleRes/RateMeText.txt"
mkdir -p "$assets/RateMeModuleRes"

"$here/effects.sh" "$assets/Sounds/NonLanguage" "$work/effects" &
effects=$!
"$here/music.sh" "$assets/Sounds/NonLanguage" "$work/music" &
music=$!
"$here/voices.sh" "$assets" "$work/voices" &
voices=$!
wait "$effects"
wait "$music"
wait "$voices"

FLUMO_ASSETS=$assets "$here/check.sh"

# The README's table sits between two marker lines and is rewritten whole.
readme="$here/README.md"
table=$(FLUMO_ASSETS=$assets "$here/check.sh" --markdown)
TABLE=$table awk '
  /^<!-- clips begin -->$/ { print; print ENVIRON["TABLE"]; skipping = 1; next }
  /^<!-- clips end -->$/ { skipping = 0 }
  !skipping { print }
' "$readme" >"$work/README.md"
cp "$work/README.md" "$readme"
