#include "app/SdlGame.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRenderer.h"
#include "foundation/ServiceFade.h"
#include "scenes/SceneLoaderBase.h"

namespace {

// How long a default screenshot waits for the first scene to show before it is taken anyway.
constexpr long kMaxFramesToShow = 600;

Engine::SdlSettings SettingsFor(const AppOptions& options, const BackendChoice& choice) {
  Engine::SdlSettings settings;
  settings.width = options.window_width;
  settings.height = options.window_height;
  settings.fullscreen = options.fullscreen;
  settings.video_driver = choice.video_driver;
  settings.audio_driver = choice.audio_driver;
#ifdef __EMSCRIPTEN__
  // The page's animation frames pace the loop already.
  settings.vsync = false;
#else
  settings.vsync = options.screenshot.empty();
#endif
  settings.steady_real_time = options.autoplay;
  // Screenshots stay the same on every machine.
  settings.system_language = options.language.empty() && options.screenshot.empty();
  settings.draw_list_builders.push_back(&Engine::UiRenderer::Build);
  settings.text_input = [](std::string_view text) { Engine::TextInput::Push(text); };
  return settings;
}

// The start fade has ended and no scene is loading.
bool FirstSceneShown() {
  return !TOLM::SceneManagement::SceneLoaderBase::IsLoadingLevel() &&
         TOLM::ServiceFade::CurrentAlpha() <= 0.0f;
}

// Runs frames up to the one to save: the asked-for frame, or the first where the first scene
// is fully shown. False when the game quit first.
bool RunUpToScreenshotFrame(Engine::SdlBackend& backend, Engine::Runtime& runtime, long at_frame) {
  const long last = at_frame > 0 ? at_frame : kMaxFramesToShow;
  for (long frame = 1; frame < last; ++frame) {
    if (runtime.QuitRequested()) return false;
    if (at_frame == 0 && frame > 1 && FirstSceneShown()) return true;
    backend.Step();
  }
  if (at_frame == 0 && !FirstSceneShown())
    Engine::Log::Warning("The first scene was not fully shown after " +
                         std::to_string(kMaxFramesToShow) +
                         " frames: saving the screenshot anyway");
  return !runtime.QuitRequested();
}

int SaveScreenshot(Engine::SdlBackend& backend, Engine::Runtime& runtime,
                   const AppOptions& options) {
  if (RunUpToScreenshotFrame(backend, runtime, options.at_frame)) {
    backend.RequestScreenshot(options.screenshot);
    backend.Step();
  }
  if (backend.ScreenshotSaved()) return 0;
  std::fprintf(stderr, "flumo: no screenshot was saved to %s\n", options.screenshot.c_str());
  return 1;
}

}  // namespace

std::optional<int> RunSdlGame(Engine::Runtime& runtime, const AppOptions& options,
                              const BackendChoice& choice, const std::function<bool()>& stop,
                              [[maybe_unused]] const std::function<void(int)>& finished) {
  std::unique_ptr<Engine::SdlBackend> backend;
  try {
    backend = std::make_unique<Engine::SdlBackend>(runtime, SettingsFor(options, choice));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flumo: %s\n", e.what());
    if (!options.screenshot.empty()) return 1;
    return std::nullopt;
  }
  runtime.Start();
  if (!options.screenshot.empty()) return SaveScreenshot(*backend, runtime, options);
#ifdef __EMSCRIPTEN__
  // Kept for the page's lifetime: its frame loop outlives this call's stack.
  backend.release()->RunInBrowser(options.frames, stop, [finished](long) { finished(0); });
#else
  backend->Run(options.frames, stop);
#endif
  return 0;
}
