#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/targets/*.cpp) with clang, ASan and UBSan in build-fuzz/ and
# runs them all, FUZZ_JOBS at a time (default: every core), splitting SECONDS (default 60) of wall
# time among them. Prints the executions per target and in all; fails on any crash, leak,
# time-out or sanitizer report, keeping the input under fuzz/crashes/TARGET/ and the log under
# build-fuzz/fuzz-logs/. New inputs the fuzzers find go to build-fuzz/fuzz-corpus/ (kept between
# runs); the seeds in fuzz/corpus/ are read only.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
build=build-fuzz
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

bash scripts/install-deps.sh --fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFLUMO_FUZZ=ON -DFLUMO_TESTS=OFF -DFLUMO_BENCH=OFF -DFLUMO_SDL=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_all

targets=()
for file in fuzz/targets/*.cpp; do targets+=("$(basename "$file" .cpp)"); done
# Every target gets the same time; they run in rounds of `jobs`.
rounds=$(((${#targets[@]} + jobs - 1) / jobs))
each=$((seconds / rounds))
[ "$each" -ge 1 ] || each=1
echo "== fuzzing ${#targets[@]} targets for ${each} s each, ${jobs} at a time =="

logs=$build/fuzz-logs
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp

run_target() {
  local name=$1 corpus=$build/fuzz-corpus/$1 crashes=fuzz/crashes/$1
  local dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=("-dict=fuzz/dict/$name.dict")
  mkdir -p "$corpus" "$crashes"
  # A slow input is a finding too: nothing a file holds may make a parser wait for ever.
  if "$build/fuzz/fuzz_$name" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${dict[@]}" \
    "$corpus" "fuzz/corpus/$name" >"$logs/$name.log" 2>&1; then
    echo ok >"$logs/$name.result"
  else
    echo FAILED >"$logs/$name.result"
  fi
  rmdir "$crashes" 2>/dev/null || true
}

for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$name" &
done
wait

total=0
failed=()
printf '%-14s %14s  %s\n' target executions result
for name in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log" | tail -1)
  result=$(cat "$logs/$name.result")
  total=$((total + ${runs:-0}))
  printf '%-14s %14s  %s\n' "$name" "${runs:-?}" "$result"
  [ "$result" = ok ] || failed+=("$name")
done
printf '%-14s %14s\n' total "$total"

for name in "${failed[@]}"; do
  echo
  echo "== $name failed: input kept in fuzz/crashes/$name/, log $logs/$name.log =="
  grep -E -m1 -A25 'ERROR:|runtime error|WARNING: .*Sanitizer' "$logs/$name.log" || tail -25 "$logs/$name.log"
done
[ ${#failed[@]} -eq 0 ]
