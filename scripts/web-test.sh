#!/usr/bin/env bash
# Tests the browser build (after scripts/web-build.sh): unit tests built for wasm under node, then
# the page in headless Chromium through Playwright, against the desktop build's own screenshot
# of the main menu and its headless run of the same seed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(($(nproc) < 4 ? $(nproc) : 4))
cache=${FLUMO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flumo-web}
export NODE_PATH=/usr/share/nodejs
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
[ -f build-web/app/flumo.wasm ] || { echo "web-test.sh: run scripts/web-build.sh first" >&2; exit 1; }

# The modules the compatibility layer reaches, and a whole game played headless in wasm; the
# rest of the suite is the desktop's (its code is the same).
unit_tests=(test_engine_compat test_engine_format test_engine_routine test_engine_core
            test_engine_input test_engine_platform test_foundation test_game_autoplay)
echo "== wasm unit tests under node =="
cmake --build build-web -j "$jobs" --target "${unit_tests[@]}"
# wasm here has no threads, node's file access no named pipes, and the time zone is the
# JavaScript engine's (TZ is not read).
not_in_wasm=(
  FakeJavaBridgeTest.ProxyCallbackFiredFromAnotherThreadArrives
  DeferredCallsTest.CallsFromEightThreadsRunOnceEachOnTheMainThread
  InputScriptTest.FilesAreCheckedBeforeTheyAreRead
  ClockTest.SystemLocalTimeCarriesTheZoneOffset
)
filter=-$(IFS=:; echo "${not_in_wasm[*]}")
mkdir -p build-web/tmp
failed=()
for t in "${unit_tests[@]}"; do
  program=$(find build-web/tests -name "$t.js" | head -n 1)
  echo "-- $t"
  FLUMO_ASSETS=$root/assets TMPDIR=$root/build-web/tmp SDL_AUDIODRIVER=dummy \
    node --no-experimental-fetch "$program" --gtest_brief=1 "--gtest_filter=$filter" || failed+=("$t")
done
[ ${#failed[@]} -eq 0 ] || { echo "web-test.sh: failed under node: ${failed[*]}" >&2; exit 1; }

echo "== the page in headless Chromium =="
bash scripts/install-deps.sh
# The desktop's own screenshot of the main menu and its headless run of the same seed.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j "$jobs" --target flumo
references=build-web/references
mkdir -p "$references"
build/app/flumo --screenshot "$references/main-menu.png" --window 1280x720
build/app/flumo --headless --autoplay=WEIGHT_LIFTING --seed 1 --report "$references/autoplay.json" 2>/dev/null

modules=$cache/node
if [ ! -d "$modules/node_modules/playwright-core" ]; then
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-save --no-audit --no-fund --silent playwright-core@1)
fi
FLUMO_WEB_SITE=$root/build-web/app FLUMO_WEB_MODULES=$modules/node_modules \
FLUMO_MENU_SHOT=$root/$references/main-menu.png FLUMO_DESKTOP_REPORT=$root/$references/autoplay.json \
  node --test tests/web/
