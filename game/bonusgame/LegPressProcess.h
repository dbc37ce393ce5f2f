#pragma once
#include "game/bonusgame/GymMachine.h"

// The leg press: one button that wakes a while after the machine starts, a repetition a press,
// then a lock. The same in both age modes.
class LegPressProcess : public GymMachine {
 public:
  static constexpr float FIRST_LOCK = 3.3f;
  static constexpr float LOCK = 1;
  static constexpr int AWARD = 25;

  void LegPressButton_OnClick();

  const Plan& GetPlan() const override;

 protected:
  void Begin() override { LockFor(FIRST_LOCK); }
};
