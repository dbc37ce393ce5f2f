#pragma once
#include "game/bonusgame/ButtonPair.h"
#include "game/bonusgame/GymMachine.h"

// The leg split, the first machine: left and right leg moves in turn, every second move a
// repetition. Two-plus mode alternates the two leg buttons; five-plus swipes left for the left
// leg and right for the right one. No leg moves before the game has started.
class SplittingLegsProcess : public GymMachine {
 public:
  static constexpr int AWARD = 100;

  void OnLeftSplit_OnClick();
  void OnRightSplit_OnClick();
  void LeftLegMove() { LegMove(true); }
  void RightLegMove() { LegMove(false); }
  bool LeftLegDue() const { return leftLeg_; }

  const Plan& GetPlan() const override;

 protected:
  void Begin() override;

 private:
  void Press(bool left);
  void LegMove(bool left);

  ButtonPair pair_;
  bool leftLeg_ = true;
  int count_ = 0;
};
