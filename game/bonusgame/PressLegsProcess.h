#pragma once
#include "game/bonusgame/GymMachine.h"

// The leg raise trainer: one button, a repetition a press, then a short lock. The same in both
// age modes.
class PressLegsProcess : public GymMachine {
 public:
  static constexpr float LOCK = 0.6f;
  static constexpr int AWARD = 50;

  void PressLegs_OnClick();

  const Plan& GetPlan() const override;
};
