#pragma once
#include <memory>

#include "engine/core/Vector3.h"

namespace Engine {
class AnimatorController;
}

// Flumo's state graph in weight lifting; the barbell is his child "barbell". Triggers:
// "barbellStart" (grips the bar), "barbell_tremor" (strains at it), "barbellLift" (lifts it
// overhead), "barbellMoveLeft" / "barbellMoveRight" (walks under it), "barbellStop" (puts it
// down, or lets go of it when it never went up).
class BarbellAnimations {
 public:
  // The barbell's centre on the floor and overhead, from Flumo's root.
  static constexpr Engine::Vector3 BAR_ON_FLOOR{0, 0.75f, 0};
  static constexpr Engine::Vector3 BAR_OVERHEAD{0, 2.45f, 0};
  // Raised this far at the shoulders, the hands hold the bar at ear height.
  static constexpr float ARMS_RAISED = 128;

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
