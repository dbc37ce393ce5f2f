/*
 * Turns button presses and swipes into strictly alternating leg moves, starting with the left.
 * Presses have to pass the button pair first, swipes go straight to LegMove, and LegMove alone
 * advances leftLeg_ and count_.
 */
#include "game/bonusgame/SplittingLegsProcess.h"

#include "game/bonusgame/SplitLegsButton.h"
#include "game/bonusgame/SwipeController.h"

const GymMachine::Plan& SplittingLegsProcess::GetPlan() const {
  static const Plan plan{"legsMoveStart",  "legsMoveEnd",          5,
                         HeroPlace::RESET, Machines::RUNNING_BIKE, 3};
  return plan;
}

void SplittingLegsProcess::Begin() {
  if (UseSwipes(SwipeController::LEFT)) {
    Swipes()->OnSwipeLeft(SwipeController::Handler::Bind(this, &SplittingLegsProcess::LeftLegMove));
    Swipes()->OnSwipeRight(
        SwipeController::Handler::Bind(this, &SplittingLegsProcess::RightLegMove));
  }
  pair_.TakeFrom<SplitLegsButton>(buttons.Get());
}

void SplittingLegsProcess::OnLeftSplit_OnClick() {
  Press(true);
}

void SplittingLegsProcess::OnRightSplit_OnClick() {
  Press(false);
}

// The colours swap even before the game has started; the leg only moves once it has.
void SplittingLegsProcess::Press(bool left) {
  if (Ready() && pair_.Press(left)) LegMove(left);
}

void SplittingLegsProcess::LegMove(bool left) {
  const BonusGameController* gym = BonusGameController::GetInstance();
  // A move of the wrong leg is dropped before any state changes: left, left, right counts as two
  // moves, so the repetition comes with the right one.
  if (!Ready() || left != leftLeg_ || !gym || !gym->gameStarted) return;
  HeroTrigger(left ? "legsMoveFirst" : "legsMoveSecond");
  leftLeg_ = !leftLeg_;
  if (++count_ % 2 == 0) Repetition(nullptr, AWARD);
}
