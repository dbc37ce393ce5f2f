#pragma once
#include "engine/core/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: bottom-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
