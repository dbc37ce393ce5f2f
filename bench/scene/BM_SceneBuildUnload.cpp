#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace {

constexpr Engine::SceneId kScene = 1;
constexpr int kChildrenPerGroup = 15;

// Stands in for a sprite: a component with a per-frame step.
class Bob : public Engine::Component {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

// Builds `count` objects as a scene does (groups of a root with children, each with a
// component), runs one frame so every component starts, then unloads the scene. The unload alone
// is reported as unload_ms.
void BM_SceneBuildUnload(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::Runtime runtime;
  Engine::World& world = runtime.GetWorld();
  double unload_seconds = 0;
  for (auto _ : state) {
    world.SetActiveScene(kScene);
    for (int made = 0; made < count;) {
      Engine::Transform& group = Engine::SceneObject::Create("group").GetTransform();
      group.Owner().AddComponent<Bob>();
      ++made;
      for (int i = 0; i < kChildrenPerGroup && made < count; ++i, ++made)
        Engine::SceneObject::Create("sprite", &group).AddComponent<Bob>();
    }
    runtime.Frame(Engine::Time::kFrameDuration);
    const auto start = std::chrono::steady_clock::now();
    world.DestroyScene(kScene);
    unload_seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["unload_ms"] =
      benchmark::Counter(unload_seconds * 1000 / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneBuildUnload)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
