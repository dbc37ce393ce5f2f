#pragma once
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace TOLM {

// Turns its object by a fixed rotation every frame (a spinner). It stands still while the game
// is paused unless `ignore_pause` is set (a spinner over a paused game).
class EndlessRotation : public Engine::Component {
 public:
  bool ignore_pause = false;

  // Degrees per frame about each axis.
  Engine::Vector3 speed() const { return current_speed; }
  void set_speed(Engine::Vector3 degrees);

  void Update() override;

 private:
  Engine::Vector3 current_speed{0, 0, 1};
  Engine::Quaternion rotate_per_frame = Engine::Quaternion::Euler({0, 0, 1});
};

}  // namespace TOLM
