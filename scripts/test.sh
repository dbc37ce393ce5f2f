#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the sanitizer (ASan + UBSan) build. Each
# plays every fuzz target's seeds once (fuzz_corpus_*); scripts/fuzz.sh is the real fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# Compiler results are cached across build trees and clones: paths count from the checkout.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

echo "== normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DFLUMO_SANITIZE=ON -DFLUMO_BENCH=OFF
# The browser build and its tests take long; they run when asked for.
if [ "${FLUMO_WEB:-0}" = 1 ]; then
  echo "== web build =="
  bash scripts/web-build.sh
  bash scripts/web-test.sh
fi
