#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderRegistry.h"

namespace Engine {
namespace {

constexpr float kParallel = 1e-12f;

Vector3 Column(const Matrix4& m, int c) {
  const auto& col = m.m[static_cast<std::size_t>(c)];
  return {col[0], col[1], col[2]};
}

// A transform with a zero scale flattens the box to nothing a ray could enter.
bool IsDegenerate(const Matrix4& m) {
  const float det = Vector3::Dot(Vector3::Cross(Column(m, 0), Column(m, 1)), Column(m, 2));
  return std::fabs(det) < kParallel;
}

float Axis(Vector3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

std::optional<float> BoxCollider::Raycast(const Ray& ray, float max_distance) const {
  const Matrix4 to_world = GetTransform().LocalToWorld();
  if (IsDegenerate(to_world)) return std::nullopt;
  // In local space the box is axis-aligned. The local direction is not normalised, so the ray
  // parameter stays the world distance.
  const Matrix4 to_local = to_world.Inverse();
  const Vector3 origin = to_local.MultiplyPoint(ray.origin);
  const Vector3 direction = to_local.MultiplyVector(ray.direction);
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = std::fabs(Axis(size, axis)) * 0.5f;
    const float low = Axis(center, axis) - half, high = Axis(center, axis) + half;
    const float o = Axis(origin, axis), d = Axis(direction, axis);
    if (std::fabs(d) < kParallel) {
      if (o < low || o > high) return std::nullopt;
      continue;
    }
    const float t1 = (low - o) / d, t2 = (high - o) / d;
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  if (enter > exit || enter < 0 || enter > max_distance) return std::nullopt;
  return enter;
}

void BoxCollider::OnEnable() {
  registry_ = ColliderRegistry::Acquire(World::Current());
  registry_->Add(*this);
}

void BoxCollider::OnDisable() {
  registry_->Remove(*this);
  registry_.reset();
}

}  // namespace Engine
