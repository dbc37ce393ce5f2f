#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"

namespace TOLM {

// How a click is heard and felt. The audio layer follows the pause, so it sits above this kit and
// installs both at its start-up; until it does, clicks are silent and still.
class ClickFeedback {
 public:
  // Plays a sound by name on the effects group, also while the game is paused.
  static inline Engine::Delegate<void(const std::string&)> play_ignoring_pause;
  static inline Engine::Delegate<void(std::int64_t)> vibrate;
};

}  // namespace TOLM
