// Run: build/bench/alloc/bench_alloc [--sdl]. Heap allocations in 600 steady frames of each
// scene, headless or drawn by the SDL backend offscreen; the goal is none.
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/alloc/AllocationCount.h"
#include "bench/support/GameRun.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/WeightLiftingScene.h"
#ifdef FLUMO_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/ui/UiRenderer.h"
#endif

namespace {

constexpr long kSteadyFrames = 600;
constexpr long kMaxFramesToReach = 60 * 60 * 3;

struct SceneCase {
  const char* scene;
  // Brings the game to the scene and leaves it there for long enough: none stays in the main
  // menu, a plan without levels stops on the map, and weight lifting lasts about a minute.
  std::optional<Autoplayer::Plan> plan;
  // Frames after the fade-in before counting starts, so that what loads once has loaded.
  long settle_frames;
};

const SceneCase kCases[] = {
    // The menu's house banner first comes up about six seconds in (its show is stored and
    // logged once); the steady menu is the one with its banner.
    {MainMenu::kName, std::nullopt, 600},
    {MapScene::kName, Autoplayer::Plan{{}, true, false}, 240},
    {WeightLiftingScene::kName, Autoplayer::Plan{{GameScenes::WEIGHT_LIFTING}, true, false}, 300},
};

using BackendMaker = std::function<std::unique_ptr<Engine::Backend>(Engine::Runtime&)>;

struct Count {
  long total = 0;
  long most = 0;        // in one frame
  long frames_any = 0;  // frames that allocated at all
};

std::optional<Count> CountSteadyFrames(const SceneCase& c, const BackendMaker& make, bool trace) {
  Bench::GameRun run(c.plan);
  const std::unique_ptr<Engine::Backend> backend = make(run.GetRuntime());
  long frame = 0;
  for (; frame < kMaxFramesToReach && !run.Shows(c.scene); ++frame) backend->Step();
  for (long i = 0; i < c.settle_frames; ++i) backend->Step();
  if (!run.Shows(c.scene)) return std::nullopt;
  Count count;
  Bench::TraceAllocations(trace);
  for (long i = 0; i < kSteadyFrames; ++i) {
    const long before = Bench::Allocations();
    backend->Step();
    const long made = Bench::Allocations() - before;
    count.total += made;
    count.most = std::max(count.most, made);
    count.frames_any += made > 0;
    if (trace && made > 0) std::fprintf(stderr, "== steady frame %ld: %ld allocations\n", i, made);
  }
  Bench::TraceAllocations(false);
  if (!run.Shows(c.scene)) return std::nullopt;
  return count;
}

BackendMaker Headless() {
  return [](Engine::Runtime& runtime) -> std::unique_ptr<Engine::Backend> {
    return std::make_unique<Engine::HeadlessBackend>(runtime);
  };
}

#ifdef FLUMO_HAS_SDL
BackendMaker Sdl() {
  return [](Engine::Runtime& runtime) -> std::unique_ptr<Engine::Backend> {
    Engine::SdlSettings settings;
    settings.vsync = false;
    settings.video_driver = "offscreen";
    settings.audio_driver = "dummy";
    settings.draw_list_builders.push_back(&Engine::UiRenderer::Build);
    return std::make_unique<Engine::SdlBackend>(runtime, std::move(settings));
  };
}
#endif

// Prints the scene's figure; the exit code of the measuring process.
int Report(const SceneCase& c, bool sdl, bool trace) {
  BackendMaker make = Headless();
#ifdef FLUMO_HAS_SDL
  if (sdl) make = Sdl();
#endif
  const std::optional<Count> count = CountSteadyFrames(c, make, trace);
  const std::string what = std::string(sdl ? "sdl" : "headless") + " " + c.scene;
  if (!count) {
    std::printf("allocations/frame %-30s not measured: the scene did not stay shown\n",
                what.c_str());
  } else {
    std::printf("allocations/frame %-30s %8.2f  (most %ld, in %ld of %ld frames)  goal 0\n",
                what.c_str(), static_cast<double>(count->total) / kSteadyFrames, count->most,
                count->frames_any, kSteadyFrames);
  }
  std::fflush(stdout);
  return count ? 0 : 1;
}

}  // namespace

// Arguments: --sdl, --trace (the call stack of each allocation counted, to stderr), and the
// scenes to measure (all when none is named).
int main(int argc, char** argv) {
  bool sdl = false, trace = false;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--sdl")
      sdl = true;
    else if (std::string(argv[i]) == "--trace")
      trace = true;
    else
      only.emplace_back(argv[i]);
  }
#ifndef FLUMO_HAS_SDL
  if (sdl) {
    std::fprintf(stderr, "bench_alloc: built without SDL\n");
    return 2;
  }
#endif
  int failures = 0;
  for (const SceneCase& c : kCases) {
    if (!only.empty() && std::find(only.begin(), only.end(), c.scene) == only.end()) continue;
    // Each scene in a fresh process, as the game starts: the game keeps state across runtimes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) std::_Exit(Report(c, sdl, trace));
    int status = 1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
      ++failures;
  }
  return failures == 0 ? 0 : 1;
}
