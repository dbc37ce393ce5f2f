/*
 * Times Runtime::Frame over objects that each carry a component turning its transform and a
 * routine that bumps one shared counter and then waits for the next frame.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace {

class Spinner : public Engine::Component {
 public:
  void Update() override {
    auto& t = GetTransform();
    t.SetLocalEulerAngles(t.LocalEulerAngles() + Engine::Vector3{0, 0, 1});
  }
};

Engine::Routine Ticker(long* ticks) {
  for (;;) {
    ++*ticks;
    co_yield Engine::Wait::NextFrame();
  }
}

// One frame of the loop with 1,000 running components, each with a per-frame step and a routine.
void BM_Frame1000Components(benchmark::State& state) {
  Engine::Runtime runtime;
  long ticks = 0;
  for (int i = 0; i < 1000; ++i) {
    auto& spinner = Engine::SceneObject::Create("spinner").AddComponent<Spinner>();
    Engine::StartRoutine(spinner, Ticker(&ticks));
  }
  // One frame outside the timed loop, so that first-frame work is not measured.
  runtime.Frame(Engine::Time::kFrameDuration);
  for (auto _ : state) runtime.Frame(Engine::Time::kFrameDuration);
  // Marks the counter as used, so the compiler cannot drop the routines' work.
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_Frame1000Components);

}  // namespace
