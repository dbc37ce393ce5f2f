// Run: build/bench/sdl/bench_sdl (no display needed). Each scene's frame beside its blit limit.
#include <benchmark/benchmark.h>

#include "bench/sdl/BlitPicture.h"
#include "bench/sdl/SceneFrames.h"
#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The game's own window and renderer, offscreen: the software renderer.
struct Output {
  static Engine::SdlSettings Settings() {
    Engine::SdlSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    settings.video_driver = "offscreen";
    return settings;
  }
  // The order of these members matters: each is built from ones above it, and destruction runs in
  // reverse, so the caches and renderers go before the window whose SDL renderer they use.
  Engine::SdlSettings settings = Settings();
  Engine::SdlWindow window{settings};
  Engine::TextureCache textures{window.Renderer()};
  Engine::TextRenderer text{window.Renderer(), settings.fonts};
  Engine::DrawListRenderer renderer{window.Renderer(), textures, text};
};

// Built on first use and shared by both benchmarks, so what one has cached is still there for the
// next.
Output& TheOutput() {
  static Output output;
  return output;
}

void BM_SdlFrame(benchmark::State& state, std::size_t scene) {
  const auto& frames = Bench::SceneFrames();
  // The list is shorter when a scene was not reached; this benchmark is then reported as an error
  // and the others still run.
  if (scene >= frames.size()) return state.SkipWithError("the scene was not reached");
  Output& out = TheOutput();
  long frame = 0;
  auto draw = [&] {
    out.text.Sweep(++frame);
    out.renderer.Draw(frames[scene].list, kHeight);
    SDL_RenderPresent(out.window.Renderer());
  };
  draw();  // rasterises and caches what the picture needs
  for (auto _ : state) draw();
  // The length of the scene's draw list, shown beside the time so that the two can be related.
  state.counters["commands"] = static_cast<double>(frames[scene].list.Commands().size());
}

void BM_SdlBlitLimit(benchmark::State& state, std::size_t scene) {
  const auto& frames = Bench::SceneFrames();
  if (scene >= frames.size()) return state.SkipWithError("the scene was not reached");
  Output& out = TheOutput();
  // Built before the timed loop, so loading and scaling the images is not measured. The picture
  // keeps references to the text renderer and the list, which must outlive it.
  Bench::BlitPicture picture(out.window.Renderer(), out.text, frames[scene].list, kHeight);
  long frame = 0;
  auto draw = [&] {
    out.text.Sweep(++frame);
    picture.Draw();
    SDL_RenderPresent(out.window.Renderer());
  };
  // An untimed draw as in BM_SdlFrame, so that both timings start after the same warm-up.
  draw();
  for (auto _ : state) draw();
}

}  // namespace

// The number is the index into SceneFrames(), so it must follow the order of that list; a scene's
// two benchmarks take the same index to stay comparable.
BENCHMARK_CAPTURE(BM_SdlFrame, MainMenu, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlBlitLimit, MainMenu, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlFrame, Map, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlBlitLimit, Map, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlFrame, WeightLifting, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlBlitLimit, WeightLifting, 2)->Unit(benchmark::kMillisecond);
