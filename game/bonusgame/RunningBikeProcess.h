#pragma once
#include "game/bonusgame/ButtonPair.h"
#include "game/bonusgame/GymMachine.h"

// The exercise bike: pedal strokes, every second one a repetition. Two-plus mode alternates the
// two pedal buttons; in five-plus mode every left or right swipe is a stroke.
class RunningBikeProcess : public GymMachine {
 public:
  static constexpr int AWARD = 100;

  void OnLeftSplit_OnClick();
  void OnRightSplit_OnClick();
  void Stroke();

  const Plan& GetPlan() const override;

 protected:
  void Begin() override;

 private:
  ButtonPair pair_;
  int count_ = 0;
};
