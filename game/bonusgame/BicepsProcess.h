#pragma once
#include "game/bonusgame/GymMachine.h"

// The biceps curl: lifts up and down in turn. Two-plus mode has one button with a lock after
// each lift; in five-plus mode the button is hidden and the child swipes up when an up move is
// due and down when a down move is.
class BicepsProcess : public GymMachine {
 public:
  static constexpr float LOCK = 1.2f;
  static constexpr int AWARD = 25;

  void BicepsButton_OnClick();
  void BicepsDoTop();
  void BicepsDoBottom();
  bool DoTop() const { return doTop_; }

  const Plan& GetPlan() const override;

 protected:
  void Begin() override;

 private:
  void Lift();

  bool doTop_ = true;
};
