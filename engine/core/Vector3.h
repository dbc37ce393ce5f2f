/*
 * Three-component float vector whose arithmetic works component by component. Length, Normalized,
 * Distance and Approximately all rest on SqrLength, which skips the square root and is the cheaper
 * choice for comparing lengths.
 */
#pragma once
#include <cmath>

#include "engine/core/Vector2.h"

namespace Engine {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  // Compares exactly, so tiny rounding differences make vectors unequal; Approximately allows for
  // them.
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(SqrLength()); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  // A length of 1e-12 or less, or NaN, gives the zero vector, so nothing is divided by zero.
  Vector3 Normalized() const {
    const float l = Length();
    return l > 1e-12f ? *this / l : Vector3{};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: (1,0,0) with (0,1,0) gives (0,0,1), and swapping them gives (0,0,-1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  // t is not clamped: from x = 0 to x = 10, t = 1.5 gives 15.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Equal within the engine's tolerance (squared distance below 1e-10).
  static constexpr bool Approximately(Vector3 a, Vector3 b) { return (a - b).SqrLength() < 1e-10f; }
};

}  // namespace Engine
