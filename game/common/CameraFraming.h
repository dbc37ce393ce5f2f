#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "ui/Alignment.h"

// Keeps the world framed on screens of other shapes than the 16:9 the scenes are drawn for: the
// camera's view is widened towards 16:9 and parts near the sides keep their distance from the
// edge of the view.
class CameraFraming {
 public:
  // Half the width of the view at 16:9 with the scenes' camera size (5).
  static constexpr float REFERENCE_HALF_WIDTH = 5.0f * 16 / 9;

  // Corrects a camera that was just built, with its size and place set.
  static void Frame(Engine::Camera& camera);
  // Keeps `object` as far from the view's nearer side as it is at 16:9, once the camera is
  // framed (best added while the object is inactive); `camera_x` is where the camera looks when the
  // object's scene starts.
  static TOLM::Alignment& KeepFromSide(Engine::SceneObject& object, float camera_x = 0);
};
