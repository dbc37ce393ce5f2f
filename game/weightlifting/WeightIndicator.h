#pragma once
#include "game/indicators/Indicator.h"

// The weight-lifting effort bar: full, it starts the balancing phase and stays stopped.
class WeightIndicator : public Indicator {
 protected:
  void OnCompleteEvent() override;
};
