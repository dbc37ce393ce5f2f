#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {

// One keyed value, whatever the property: xyz of a vector, rgba of a colour, x alone for an
// alpha, a sprite index or an active flag (1 or 0). One shape keeps tracks and poses untyped.
struct AnimatedValue {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr AnimatedValue Of(Vector3 v) { return {v.x, v.y, v.z, 0}; }
  static constexpr AnimatedValue Of(Color c) { return {c.r, c.g, c.b, c.a}; }
  static constexpr AnimatedValue Of(float f) { return {f, 0, 0, 0}; }

  constexpr Vector3 AsVector3() const { return {x, y, z}; }
  constexpr Color AsColor() const { return {x, y, z, w}; }
  constexpr bool AsFlag() const { return x >= 0.5f; }

  static constexpr AnimatedValue Lerp(AnimatedValue a, AnimatedValue b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  constexpr bool operator==(const AnimatedValue&) const = default;
};

}  // namespace Engine
