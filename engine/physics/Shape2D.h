#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

// A collider's area in the world's XY plane: an axis-aligned box or a circle.
struct Shape2D {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vector2 center;
  Vector2 half_size;  // boxes
  float radius = 0;   // circles

  static Shape2D Box(Vector2 center, Vector2 half_size) {
    return {Kind::Box, center, half_size, 0};
  }
  static Shape2D Circle(Vector2 center, float radius) { return {Kind::Circle, center, {}, radius}; }

  // True when the areas share interior points (touching edges do not overlap).
  bool Overlaps(const Shape2D& other) const;
};

}  // namespace Engine
