#!/usr/bin/env bash
# Builds the game and plays it: in a window where a display exists, headless otherwise.
# Extra arguments go to the game (see `flumo --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target flumo

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/flumo "$@"
fi
echo "No display found: the game plays itself headless (weight lifting), then reports."
# A folder of its own, so the demonstration leaves the player's saves alone.
./build/app/flumo --headless --autoplay --frames 20000 --data-dir build/autoplay-data \
  --report build/last-run.json "$@"
echo "Run report: build/last-run.json"
