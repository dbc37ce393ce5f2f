/*
 * Slides the marks by the runner's pull on each LevelUpdate; one past the rear moves forward by
 * the belt's length, which keeps the spacing.
 */
#include "game/running/TreadmillBelt.h"

#include "game/running/HeroController.h"

void TreadmillBelt::LevelUpdate() {
  const HeroController* runner = HeroController::GetInstance();
  if (!runner) return;
  const float pull = runner->BeltPull();
  const float length = front - rear;
  for (const auto& mark : marks) {
    if (!mark) continue;
    Engine::Transform& transform = mark->GetTransform();
    Engine::Vector3 at = transform.LocalPosition();
    at.x += pull;
    // With the default rollers, -4.1 becomes 3.9.
    if (at.x < rear) at.x += length;
    transform.SetLocalPosition(at);
  }
}
