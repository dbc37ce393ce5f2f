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
echo "No display found: playing headless for 30 seconds of game time."
exec ./build/app/flumo --headless --frames 1800 --report build/last-run.json "$@"
