#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// N targets with two live tweens each; every target's tweens are killed by target, as an
// unloading scene does for its objects. Only the kills are timed; a kill outside an update frees
// its slots before it returns, so that is timed too.
void BM_TweenKillByTarget(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::Tweens::Reset();
  Engine::Tweens::SetCapacity(2 * count, 1);
  Engine::World world;
  std::vector<Engine::Object*> targets;
  for (int i = 0; i < count; ++i) targets.push_back(&Engine::SceneObject::Create("target"));
  std::vector<float> values(static_cast<std::size_t>(2 * count));
  for (auto _ : state) {
    for (int i = 0; i < 2 * count; ++i) {
      float& value = values[static_cast<std::size_t>(i)];
      Engine::Tweens::To(
          *targets[static_cast<std::size_t>(i % count)], [&value] { return value; },
          [&value](float v) { value = v; }, 1, 1000);
    }
    Engine::Tweens::Update(kFrame, kFrame);
    const auto start = std::chrono::steady_clock::now();
    for (Engine::Object* target : targets) Engine::Tweens::KillTarget(*target);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations() * count);
  Engine::Tweens::Reset();
}
BENCHMARK(BM_TweenKillByTarget)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
