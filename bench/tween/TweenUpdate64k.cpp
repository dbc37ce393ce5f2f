#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 65536;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends while the benchmark runs.
constexpr float kSeconds = 1000;

// One frame of 65,536 float tweens (ease out, each writing its own float), as the runtime
// advances them once per frame.
void BM_TweenUpdate64k(benchmark::State& state) {
  Engine::Tweens::Reset();
  Engine::Tweens::SetCapacity(kTweens, 1);
  Engine::World world;
  const Engine::Object& target = Engine::SceneObject::Create("target");
  std::vector<float> values(kTweens);
  for (float& value : values)
    Engine::Tweens::To(
        target, [&value] { return value; }, [&value](float v) { value = v; }, 1, kSeconds);
  Engine::Tweens::Update(kFrame, kFrame);  // starts them all: the frames measured are steady ones
  for (auto _ : state) {
    Engine::Tweens::Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  Engine::Tweens::Reset();
}
BENCHMARK(BM_TweenUpdate64k)->Unit(benchmark::kMicrosecond);

// The same work stepped with tweeny. Its durations are 16-bit, so a 1000-second tween cannot be
// given in any unit fine enough for a frame (a longer one wraps and ends within a few frames,
// after which tweeny only clamps): each frame steps its progress by the frame's share instead.
void BM_TweenyUpdate64k(benchmark::State& state) {
  constexpr float kProgressPerFrame = kFrame / kSeconds;
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.0f)
                         .to(1.0f)
                         .during(std::numeric_limits<std::uint16_t>::max())
                         .via(tweeny::easing::quadraticOut));
  std::vector<float> values(kTweens);
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) values[i] = tweens[i].step(kProgressPerFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenyUpdate64k)->Unit(benchmark::kMicrosecond);

}  // namespace
