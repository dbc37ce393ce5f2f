/*
 * Puts the kick-boxing scene up and turns test steps into taps at projected world positions; the
 * controller singleton must exist before Controller() or Current() dereferences it.
 */
#include "tests/game/kickboxing/KickBoxingFixture.h"

#include "engine/render/Camera.h"
#include "game/kickboxing/AttackController.h"
#include "game/scenes/KickBoxingScene.h"

void KickBoxingFixture::Start(bool five_plus) {
  StartLevel(KickBoxingScene::kName, &KickBoxingScene::Build, five_plus);
}

AttackController& KickBoxingFixture::Controller() {
  return *AttackController::GetInstance();
}

HitIcon& KickBoxingFixture::Current() {
  return *Controller().CurrentIcon();
}

bool KickBoxingFixture::WaitForStop() {
  return harness.RunUntil(
      [] {
        // The null checks let this wait begin before the scene has created its controller or an
        // icon has reached the bag.
        const AttackController* c = AttackController::GetInstance();
        return c && c->IsPossibleClicking() && c->CurrentIcon();
      },
      10 * 60);
}

void KickBoxingFixture::TapZone(int animation) {
  const Engine::Vector3 at = Find("HitZone" + std::to_string(animation)).GetTransform().Position();
  harness.Tap(Engine::Camera::Main()->WorldToScreenPoint(at).XY());
}
