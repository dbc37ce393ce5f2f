#pragma once
#include "engine/core/Vector2.h"

namespace Engine {

// A vector's component along axis 0 (horizontal) or 1 (vertical).
inline float AxisOf(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
inline float& AxisRef(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace Engine
