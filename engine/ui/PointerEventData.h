#pragma once
#include "engine/core/Vector2.h"

namespace Engine {

// The primary pointer as UI handlers see it, in screen pixels (origin at the bottom left).
struct PointerEventData {
  Vector2 position;
  Vector2 press_position;
  Vector2 delta;  // since the previous drag step
};

}  // namespace Engine
