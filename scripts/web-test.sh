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

# Every test program built for wasm runs under node: the whole set takes about a minute, so none is
# left out for time. test_engine_web needs a browser and runs in the page test below.
echo "== wasm unit tests under node =="
cmake --build build-web -j "$jobs"
mapfile -t programs < <(find build-web/tests -name 'test_*.js' ! -name test_engine_web.js | sort)
# What wasm or node's file access lacks, by reason:
not_in_wasm=(
  # no threads
  FakeJavaBridgeTest.ProxyCallbackFiredFromAnotherThreadArrives
  DeferredCallsTest.CallsFromEightThreadsRunOnceEachOnTheMainThread
  AudioRingBufferTest.ConsumerThreadSeesEveryFrameInOrder
  CallbackListTest.SubscriptionsFromManyThreadsAreAllKept
  LogTest.LinesFromManyThreadsAreAllCounted
  MediationTest.ReportsFromAnotherThreadArriveOnTheMainThread
  NativeAdsBridgeTest.ACloseReportedFromAnotherThreadEndsTheInterstitialNextFrame
  # no named pipes (a FIFO made under node is a plain file)
  InputScriptTest.FilesAreCheckedBeforeTheyAreRead
  AudioClipTest.WhatIsNoSoundFileIsRefusedWithoutWaiting
  PrefsStoreTest.WhatIsNotARegularFileIsRefusedAtOnceAndKept
  ResourcesTest.OnlyRegularFilesWithinTheCapAreRead
  # no limit on open files, and the C library words errors its own way ("I/O error")
  PrefsStoreTest.ReadErrorKeepsTheFileAndBlocksWritesForTheRun
  PrefsStoreTest.FailedSaveKeepsTheOldFileAndTheChangesPending
  # the time zone is the JavaScript engine's (TZ is not read)
  ClockTest.SystemLocalTimeCarriesTheZoneOffset
  # a page always has its canvas, so the browser never chooses headless for want of a display
  BackendChoiceTest.WindowWhenADisplayExistsHeadlessOtherwise
  BackendChoiceTest.TheHeadlessNoticeNamesWhatWasLookedFor
  # sleeps here may end microseconds early; the page's frames are paced by the browser instead
  FramePacerTest.HoldsTheLoopToItsRate
)
filter=-$(IFS=:; echo "${not_in_wasm[*]}")
mkdir -p build-web/tmp
failed=()
for program in "${programs[@]}"; do
  t=$(basename "$program" .js)
  echo "-- $t"
  FLUMO_ASSETS=$root/assets TMPDIR=$root/build-web/tmp SDL_AUDIODRIVER=dummy \
    node --no-experimental-fetch "$program" --gtest_brief=1 "--gtest_filter=$filter" || failed+=("$t")
done
# The parsers' fuzz seeds and past crashes, once each.
for program in build-web/fuzz/fuzz_replay_*.js; do
  t=$(basename "$program" .js)
  echo "-- $t"
  FLUMO_ASSETS=$root/assets TMPDIR=$root/build-web/tmp \
    node --no-experimental-fetch "$program" "fuzz/corpus/${t#fuzz_replay_}" 2>"build-web/tmp/$t.log" ||
    { tail -n 5 "build-web/tmp/$t.log"; failed+=("$t"); }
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

# 1.61 is the last that runs on Debian 12's node 18.
playwright=1.61.1
modules=$cache/node
if ! grep -qF "\"version\": \"$playwright\"" "$modules/node_modules/playwright-core/package.json" 2>/dev/null; then
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-save --no-audit --no-fund --silent "playwright-core@$playwright")
fi
FLUMO_WEB_SITE=$root/build-web/app FLUMO_WEB_MODULES=$modules/node_modules \
FLUMO_WEB_TESTS=$root/build-web/tests/engine/backend/web \
FLUMO_MENU_SHOT=$root/$references/main-menu.png FLUMO_DESKTOP_REPORT=$root/$references/autoplay.json \
  node --test tests/web/
