#pragma once
#include <algorithm>

#include "engine/core/Vector2.h"

namespace Engine {

// A rectangle of the immediate-mode overlay: pixels with the origin at the top left, y down.
struct OverlayRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr bool operator==(const OverlayRect&) const = default;
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr OverlayRect Moved(Vector2 by) const { return {x + by.x, y + by.y, width, height}; }
  // The common part; empty (zero size) when they do not meet.
  constexpr OverlayRect Intersect(const OverlayRect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(x + width, o.x + o.width);
    const float bottom = std::min(y + height, o.y + o.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
};

}  // namespace Engine
