#pragma once
#include <memory>

#include "engine/core/Vector3.h"

namespace Engine {
class AnimatorController;
}

// Flumo's state graph on the exercise bike; its pedal crank is his child "crank". Triggers:
// "vehicleStart" (climbs on and sits), "vehicleLeft" / "vehicleRight" (pushes that pedal down:
// half a turn of the crank), "vehicleStop" (sits back, done).
class BikeAnimations {
 public:
  // Flumo's root on the saddle, from where he stands; the crank's axle from his root.
  static constexpr Engine::Vector3 SEATED{0, 0.9f, 0};
  static constexpr Engine::Vector3 CRANK{0, 0.25f, 0};
  static constexpr float STROKE_LENGTH = 0.3f;

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
