#pragma once
#include "engine/core/Component.h"

// The hand and leg buttons of five-plus mode: only the one matching the icon at the centre pays,
// but either consumes it.
class FivePlusHit : public Engine::Component {
 public:
  // A draw at or below this picks the first of the kind's two moves.
  static constexpr float FIRST_MOVE_UP_TO = 0.5f;
  // The buttons' objects, as a player finds them on screen.
  static constexpr const char* HAND_BUTTON = "HandButton";
  static constexpr const char* LEG_BUTTON = "LegButton";

  void HandHit();
  void LegHit();
};
