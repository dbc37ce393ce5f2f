#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"

namespace Engine {

// An orthographic camera looking along +z. Screen points are pixels with the origin at the
// bottom left; z of a screen point is the distance from the camera.
class Camera : public Component {
 public:
  float orthographic_size = 5;  // half the view height in world units
  Color background = Color::Black();
  int depth = 0;  // cameras draw in depth order
  bool is_main = true;

  static Camera* Main();

  float Aspect() const;
  float PixelsPerUnit() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
