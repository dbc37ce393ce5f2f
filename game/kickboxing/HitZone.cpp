/*
 * Passes a tap on a zone of the bag to AttackController as a hit and plays the zone's own move.
 */
#include "game/kickboxing/HitZone.h"

#include "game/kickboxing/AttackController.h"

const char* HitZone::HitTrigger(int animationType) {
  switch (animationType) {
    case 1:
      return "boxingHitOne";
    case 2:
      return "boxingHitTwo";
    case 3:
      return "boxingHitThree";
    case 4:
      return "boxingHitFour";
    default:
      return "";
  }
}

void HitZone::ExecuteHit() {
  AttackController* controller = AttackController::GetInstance();
  if (!controller || !controller->hitIsPossible || !controller->IsPossibleClicking()) return;
  // The kind is read before the hit moves on to the next icon, so it matches the icon consumed.
  controller->HitCommited(controller->GetCurrentAttackType());
  controller->ExecuteAnimation(HitTrigger(animationType));
}
