#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The sit-up bench's repetition bar: full, it ends the bench and the trainer whistles.
class PressLieStaticIndicator : public MachineIndicator {
 protected:
  void OnCompleteEvent() override;
};
