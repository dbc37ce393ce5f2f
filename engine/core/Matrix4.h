#pragma once
#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Column-major 4x4 affine matrix: m[column][row].
struct Matrix4 {
  std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  static Matrix4 Identity() { return {}; }
  static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4 Inverse() const;  // general 4x4 inverse; identity when singular
  Vector3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace Engine
