#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

class BoxCollider;

// Where a ray met a collider. The collider pointer is valid for the current frame only; hold a
// Ref to keep it longer.
struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

}  // namespace Engine
