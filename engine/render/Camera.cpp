/*
 * Tracks enabled cameras in the world's RenderRegistry and converts between world and screen
 * points. Conversions go through the camera's local space, with the screen centre as its origin
 * and PixelsPerUnit as the scale.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {
namespace {

// Screen sizes in pixels are far below 2^24, so they are exact as floats.
float ScreenWidth() {
  return static_cast<float>(Screen::Width());
}
float ScreenHeight() {
  return static_cast<float>(Screen::Height());
}

}  // namespace

// Picks the first enabled camera with is_main set, or else the first enabled one; nullptr without
// a world or cameras.
Camera* Camera::Main() {
  if (!World::Exists()) return nullptr;
  Camera* fallback = nullptr;
  for (Camera* c : World::Current().Service<RenderRegistry>().cameras) {
    if (c->is_main) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

void Camera::OnEnable() {
  World::Current().Service<RenderRegistry>().cameras.push_back(this);
}

void Camera::OnDisable() {
  RenderRegistry::Remove(World::Current().Service<RenderRegistry>().cameras, this);
}

float Camera::Aspect() const {
  const int h = Screen::Height();
  // A height of 0 or less gives 1 instead of a division by zero.
  return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

float Camera::PixelsPerUnit() const {
  // The view is twice orthographic_size high: 720 pixels at size 5 give 72 pixels per unit.
  return orthographic_size > 0 ? ScreenHeight() / (2 * orthographic_size) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = GetTransform().InverseTransformPoint(world);
  const float ppu = PixelsPerUnit();
  // On a 1280x720 screen at size 5, local (1, 0) lands at (712, 360).
  return {ScreenWidth() * 0.5f + local.x * ppu, ScreenHeight() * 0.5f + local.y * ppu, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float ppu = PixelsPerUnit();
  // Undoes WorldToScreenPoint: x 712 becomes (712 - 640) / 72 = 1.
  const Vector3 local{(screen.x - ScreenWidth() * 0.5f) / ppu,
                      (screen.y - ScreenHeight() * 0.5f) / ppu, screen.z};
  return GetTransform().TransformPoint(local);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
  return Ray(origin, GetTransform().Rotation() * Vector3{0, 0, 1});
}

}  // namespace Engine
