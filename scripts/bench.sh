#!/usr/bin/env bash
# Builds the release tree and prints every performance figure beside its goal: cold start, peak
# memory, drawn frames against the renderer's limit, heap allocations per steady frame, scene
# unload and the tween engine.
#
#   bash scripts/bench.sh                  # build, then measure build/
#   bash scripts/bench.sh --bin DIR        # measure the programs in DIR (a build tree, or a flat
#                                          # folder of flumo and bench_* copied from one)
#   bash scripts/bench.sh --quick          # without the minute-long windowless weight-lifting run
set -euo pipefail
cd "$(dirname "$0")/.."

bin=""
quick=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$2; shift 2 ;;
    --quick) quick=1; shift ;;
    *) echo "bench.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ -z "$bin" ]; then
  bash scripts/install-deps.sh
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build build -j 4
  bin=build
fi

export FLUMO_ASSETS=${FLUMO_ASSETS:-$PWD/assets}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
exec python3 - "$bin" "$quick" <<'PY'
import json, os, statistics, subprocess, sys, tempfile, time

root, quick = sys.argv[1], sys.argv[2] == "1"

def program(name):
    for path in (os.path.join(root, name), os.path.join(root, "app", name),
                 os.path.join(root, "bench", name.removeprefix("bench_"), name)):
        if os.path.isfile(path):
            return path
    return None

def row(what, value, goal, ok):
    mark = "" if ok is None else ("ok" if ok else "MISSED")
    print(f"{what:<44} {value:>18}   goal {goal:<22} {mark}")

flumo = program("flumo")
scratch = tempfile.mkdtemp(prefix="flumo-bench-")

def run_flumo(args, report=None):
    cmd = [flumo, "--data-dir", scratch] + args + (["--report", report] if report else [])
    return subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

# The first frame with the main menu active: the frame count at which to stop the cold start.
def first_menu_frame(mode):
    report = os.path.join(scratch, "report.json")
    for frames in range(1, 120):
        run_flumo(mode + ["--frames", str(frames)], report)
        with open(report) as f:
            if json.load(f)["active_scene"] == "MainMenu":
                return frames
    return None

# From before exec to the exit after that frame (so the exit is included: an upper bound).
def cold_start(mode):
    frames = first_menu_frame(mode)
    if frames is None:
        return None
    times = []
    for _ in range(7):
        start = time.perf_counter()
        run_flumo(mode + ["--frames", str(frames)])
        times.append(time.perf_counter() - start)
    return statistics.median(times) * 1000

def peak_rss(mode, frames):
    out = subprocess.run(["/usr/bin/time", "-f", "%M", flumo, "--data-dir", scratch, "--autoplay",
                          "--frames", str(frames)] + mode,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(out.stderr.strip().splitlines()[-1]) / 1024

# Medians of interleaved repetitions: a figure and the one it is compared with are measured
# side by side, so a busy moment of the machine weighs on both.
def benchmarks(name, *filters):
    path = program(name)
    if not path:
        return {}
    args = [path, "--benchmark_format=json", "--benchmark_repetitions=5",
            "--benchmark_enable_random_interleaving=true",
            "--benchmark_report_aggregates_only=true"]
    if filters:
        args.append("--benchmark_filter=" + "|".join(filters))
    out = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        return {b["run_name"]: b for b in json.loads(out.stdout)["benchmarks"]
                if b.get("aggregate_name") == "median"}
    except (ValueError, KeyError):
        return {}

def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}[b["time_unit"]]
    return b["real_time"] * scale

print(f"== {os.path.abspath(root)}")
for label, mode, goal in (("headless", ["--headless"], 100), ("sdl", [], 250)):
    value = cold_start(mode)
    row(f"cold start to first main-menu frame, {label}",
        "-" if value is None else f"{value:.0f} ms", f"< {goal} ms",
        None if value is None else value < goal)

rss_runs = [("headless", ["--headless"], 48)] + ([] if quick else [("sdl", [], 80)])
for label, mode, goal in rss_runs:
    value = peak_rss(mode, 4500)
    row(f"peak RSS through weight lifting, {label}", f"{value:.1f} MB", f"< {goal} MB",
        value < goal)

sdl = benchmarks("bench_sdl")
for scene in ("MainMenu", "Map", "WeightLifting"):
    frame, limit = sdl.get(f"BM_SdlFrame/{scene}"), sdl.get(f"BM_SdlBlitLimit/{scene}")
    if not frame or not limit:
        continue
    row(f"sdl frame {scene}", f"{ms(frame):.2f} ms", "< 3 ms", ms(frame) < 3)
    ratio = ms(frame) / ms(limit)
    row(f"  against its blit limit ({ms(limit):.2f} ms)", f"{ratio:.2f}x", "<= 1.25x",
        ratio <= 1.25)

for alloc_mode in ([], ["--sdl"]):
    path = program("bench_alloc")
    if not path:
        break
    out = subprocess.run([path] + alloc_mode, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True).stdout
    for line in out.splitlines():
        words = line.split()
        try:
            value = float(words[3])
        except (IndexError, ValueError):
            print(line)
            continue
        row(f"allocations/frame {words[1]} {words[2]}", f"{value:.2f}", "0", value == 0)

scene = benchmarks("bench_scene", "BM_SceneBuildUnload")
for n in (1000, 4000, 16000):
    b = scene.get(f"BM_SceneBuildUnload/{n}")
    if b:
        unload = b["unload_ms"]
        row(f"unload of {n} objects", f"{unload:.2f} ms",
            "< 5 ms" if n == 16000 else "linear in N", unload < 5 if n == 16000 else None)

# Each in a process of its own: the kills leave the tween pool large and scattered.
tween = benchmarks("bench_tween", "Update64k")
ours, theirs = tween.get("BM_TweenUpdate64k"), tween.get("BM_TweenyUpdate64k")
if ours and theirs:
    speedup = ms(theirs) / ms(ours)
    row(f"tween engine at 64k ({ms(ours):.2f} ms, tweeny {ms(theirs):.2f} ms)",
        f"{speedup:.2f}x faster", ">= 1.5x", speedup >= 1.5)
kills = benchmarks("bench_tween", "BM_TweenKillByTarget")
for n in (1000, 4000, 16000):
    b = kills.get(f"BM_TweenKillByTarget/{n}/manual_time")
    if b:
        row(f"tween kill by target, {n} targets", f"{ms(b):.2f} ms", "linear in N", None)

subprocess.run(["rm", "-rf", scratch])
PY
