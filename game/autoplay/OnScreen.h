#pragma once
#include <optional>
#include <string>

#include "engine/core/Vector2.h"

// What a pilot can see of a level: the controls on screen, found by their names.
class OnScreen {
 public:
  // The centre of the active on-screen control called `name`, in pointer pixels; none while it
  // is hidden or missing.
  static std::optional<Engine::Vector2> Control(const std::string& name);
};
