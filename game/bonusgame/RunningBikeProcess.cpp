/*
 * Turns pedal input, from the two split buttons or from swipes in either direction, into strokes
 * and scores a repetition on every even one. Both inputs meet in Stroke, which tests Ready itself
 * because swipes reach it directly.
 */
#include "game/bonusgame/RunningBikeProcess.h"

#include "game/bonusgame/RunningBikeButton.h"
#include "game/bonusgame/SwipeController.h"

const GymMachine::Plan& RunningBikeProcess::GetPlan() const {
  static const Plan plan{"runningBikeStart", "runningBikeStop",    5,
                         HeroPlace::MACHINE, Machines::PRESS_LEGS, 2};
  return plan;
}

void RunningBikeProcess::Begin() {
  if (UseSwipes(SwipeController::LEFT)) {
    const auto stroke = SwipeController::Handler::Bind(this, &RunningBikeProcess::Stroke);
    Swipes()->OnSwipeLeft(stroke);
    Swipes()->OnSwipeRight(stroke);
  }
  pair_.TakeFrom<RunningBikeButton>(buttons.Get());
}

void RunningBikeProcess::OnLeftSplit_OnClick() {
  if (Ready() && pair_.Press(true)) Stroke();
}

void RunningBikeProcess::OnRightSplit_OnClick() {
  if (Ready() && pair_.Press(false)) Stroke();
}

void RunningBikeProcess::Stroke() {
  // Ready is tested first, so a refused stroke leaves count_ alone: of strokes 1 to 4, the second
  // and fourth score.
  if (Ready() && ++count_ % 2 == 0) Repetition("runningBikeDo", AWARD);
}
