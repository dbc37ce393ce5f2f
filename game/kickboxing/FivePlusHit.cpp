/*
 * Turns presses of two buttons into hits of a fixed kind, each shown by one of two moves drawn at
 * random; a press counts only while an icon waits at the centre.
 */
#include "game/kickboxing/FivePlusHit.h"

#include "engine/format/Random.h"
#include "game/kickboxing/AttackController.h"
#include "game/shell/LevelPause.h"

namespace {

void Hit(AttackTypes type, const char* first, const char* second) {
  AttackController* controller = AttackController::GetInstance();
  if (LevelPause::Paused() || !controller || !controller->hitIsPossible ||
      !controller->IsPossibleClicking())
    return;
  // HitCommited ends the wait for a click, so a quick second press fails the test above.
  controller->HitCommited(type);
  controller->ExecuteAnimation(Engine::Random::Value() <= FivePlusHit::FIRST_MOVE_UP_TO ? first
                                                                                        : second);
}

}  // namespace

void FivePlusHit::HandHit() {
  Hit(AttackTypes::HAND, "boxingHitTwo", "boxingHitThree");
}

void FivePlusHit::LegHit() {
  Hit(AttackTypes::LEG, "boxingHitOne", "boxingHitFour");
}
