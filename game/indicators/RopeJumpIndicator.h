#pragma once
#include "game/indicators/Indicator.h"

// The rope's effort bar: it drains twice as fast as the others, and a full bar opens again at
// once, so it stays full only while the taps keep coming. The rope game reads its fill itself.
class RopeJumpIndicator : public Indicator {
 public:
  void Start() override;

 protected:
  void OnCompleteEvent() override { Reopen(); }
};
