#pragma once
#include <functional>
#include <optional>

#include "app/AppOptions.h"
#include "app/BackendChoice.h"

namespace Engine {
class Runtime;
}

// Starts the runtime in a window and plays until the game, the window or `stop` ends it; with
// --screenshot, renders the frames offscreen and saves the asked-for one. Returns the exit
// code, or nothing when no window could be opened (the caller can still run headless).
// Defined only in builds with the SDL backend.
// In a browser the page's frame loop plays the game: the call returns only when no window
// opened or for a screenshot, and otherwise `finished` gets the exit code when the game ends.
std::optional<int> RunSdlGame(Engine::Runtime& runtime, const AppOptions& options,
                              const BackendChoice& choice, const std::function<bool()>& stop,
                              const std::function<void(int)>& finished = {});
