#include "app/SdlGame.h"

#include <cstdio>
#include <exception>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRenderer.h"

namespace {

Engine::SdlSettings SettingsFor(const AppOptions& options, const BackendChoice& choice) {
  Engine::SdlSettings settings;
  settings.width = options.window_width;
  settings.height = options.window_height;
  settings.fullscreen = options.fullscreen;
  settings.video_driver = choice.video_driver;
  settings.vsync = options.screenshot.empty();
  settings.draw_list_builders.push_back(&Engine::UiRenderer::Build);
  settings.text_input = [](std::string_view text) { Engine::TextInput::Push(text); };
  return settings;
}

int SaveScreenshot(Engine::SdlBackend& backend, Engine::Runtime& runtime,
                   const AppOptions& options) {
  for (long frame = 1; frame <= options.at_frame && !runtime.QuitRequested(); ++frame) {
    if (frame == options.at_frame) backend.RequestScreenshot(options.screenshot);
    backend.Step();
  }
  if (backend.ScreenshotSaved()) return 0;
  std::fprintf(stderr, "flumo: no screenshot was saved to %s\n", options.screenshot.c_str());
  return 1;
}

}  // namespace

std::optional<int> RunSdlGame(Engine::Runtime& runtime, const AppOptions& options,
                              const BackendChoice& choice, const std::function<bool()>& stop) {
  std::optional<Engine::SdlBackend> backend;
  try {
    backend.emplace(runtime, SettingsFor(options, choice));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flumo: %s\n", e.what());
    if (!options.screenshot.empty()) return 1;
    return std::nullopt;
  }
  runtime.Start();
  if (!options.screenshot.empty()) return SaveScreenshot(*backend, runtime, options);
  backend->Run(options.frames, stop);
  return 0;
}
