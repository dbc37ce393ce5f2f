#pragma once
#include "game/indicators/Indicator.h"

// The horizontal bar's effort bar: while the game runs, the fuller it is the faster Flumo's
// hanging animation plays; full, he does one pull-up and the bar drains and opens again.
class BarIndicator : public Indicator {
 public:
  static constexpr float SPEED_PER_FILL = 1.5f;

 protected:
  void OnCompleteEvent() override;
  void OnValueChanged(float value) override;
};
