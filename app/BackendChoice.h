#pragma once
#include <functional>
#include <string>

#include "app/AppOptions.h"

enum class BackendKind { Headless, Sdl };

// Which backend a run uses, and why when it is not the one the player would expect.
struct BackendChoice {
  BackendKind kind = BackendKind::Headless;
  std::string video_driver;  // for SDL; empty lets SDL choose
  std::string audio_driver;  // the same for sound
  std::string notice;        // one line for the player, or empty
  std::string error;         // the run cannot go ahead
};

// Reads the environment through `env` (nullptr for an unset variable). A window needs a
// display: DISPLAY, WAYLAND_DISPLAY or an explicit SDL_VIDEODRIVER. Screenshots render in memory
// with SDL's dummy video driver unless SDL_VIDEODRIVER names another, and are silent.
BackendChoice ChooseBackend(const AppOptions& options, bool sdl_built,
                            const std::function<const char*(const char*)>& env);
