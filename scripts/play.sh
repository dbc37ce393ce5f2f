#!/usr/bin/env bash
# Builds the game and plays it: in a window where a display exists, headless otherwise.
# Extra arguments go to the game (see `flumo --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target flumo

# A window where one can be shown; a screenshot renders without one and never goes headless.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/flumo "$@"
fi
for arg in "$@"; do
  case "$arg" in
    --screenshot | --screenshot=* | --help | -h) exec ./build/app/flumo "$@" ;;
  esac
done

echo "No display found: the game plays the whole map itself headless, then reports."
# Autoplay saves into a scratch folder of its own, so the player's saves stay as they were.
report=build/last-run.json
rm -f "$report"
status=0
./build/app/flumo --headless --autoplay=ALL --frames 400000 --report "$report" "$@" || status=$?
if [ -f "$report" ]; then
  echo "Run report: $report"
fi
exit "$status"
