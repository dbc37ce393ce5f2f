#pragma once
#include "engine/core/Component.h"
#include "game/kickboxing/AttackTypes.h"

// One zone of the punching bag, hit by a tap in two-plus mode. Every zone counts as the right
// kind; the zone only picks Flumo's move.
class HitZone : public Engine::Component {
 public:
  AttackTypes type = AttackTypes::HAND;
  // 1 to 4: "boxingHitOne" to "boxingHitFour".
  int animationType = 1;

  void ExecuteHit();
  // The trigger for an animation type; empty for a value outside 1 to 4.
  static const char* HitTrigger(int animationType);
};
