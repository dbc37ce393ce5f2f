#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

// Rotation. Euler angles are degrees, applied z first, then x, then y (the usual order for
// scene editors), so a pure z angle is a plain 2D rotation.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {}; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  Vector3 EulerAngles() const;  // each in [0, 360)
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;  // rotates v
  bool operator==(const Quaternion&) const = default;
};

}  // namespace Engine
