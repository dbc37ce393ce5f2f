#pragma once
#include "game/bonusgame/ButtonPair.h"
#include "game/bonusgame/GymMachine.h"

// The treadmill, the last machine: every stride a repetition. Two-plus mode alternates the two
// stride buttons; in five-plus mode every left or right swipe is a stride. Done, it ends the
// game at the clock's next tick however much time is left.
class RunDeviceProcess : public GymMachine {
 public:
  static constexpr int AWARD = 50;

  void OnLeftSplit_OnClick();
  void OnRightSplit_OnClick();
  void Stride();

  const Plan& GetPlan() const override;
  void EndMachine() override;

 protected:
  void Begin() override;

 private:
  ButtonPair pair_;
};
