/*
 * Applies the same local rotation on every update, so `degrees` is the turn per frame; a zero time
 * scale stops it unless ignore_pause is set.
 */
#include "ui/EndlessRotation.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace TOLM {

void EndlessRotation::set_speed(Engine::Vector3 degrees) {
  current_speed = degrees;
  rotate_per_frame = Engine::Quaternion::Euler(degrees);
}

void EndlessRotation::Update() {
  if (!ignore_pause && Engine::Time::TimeScale() == 0) return;
  Engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() * rotate_per_frame);
}

}  // namespace TOLM
