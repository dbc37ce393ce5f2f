#pragma once
#include "engine/core/Ref.h"
#include "game/bonusgame/GymMachine.h"

class PressLieDownIndicator;

// The sit-up bench: taps on its button fill the effort bar; each time it is full Flumo does a
// sit-up, which the repetition bar counts, and the effort bar drains and opens again. The same
// in both age modes.
class PressLieDownProcess : public GymMachine {
 public:
  static constexpr float TAP_STEP = 0.15f;
  static constexpr int AWARD = 75;

  Engine::Ref<PressLieDownIndicator> effortBar;

  void PressButton_OnClick();
  // The effort bar is full.
  void PressPullUp();

  const Plan& GetPlan() const override;
};
