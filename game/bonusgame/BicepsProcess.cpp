/*
 * Counts five lifts, each asked for by the button or by a swipe in the due direction. Begin binds
 * the swipes only when UseSwipes accepts them; otherwise the button stays in use.
 */
#include "game/bonusgame/BicepsProcess.h"

#include "game/bonusgame/SwipeController.h"

const GymMachine::Plan& BicepsProcess::GetPlan() const {
  static const Plan plan{"handsStart",         "handsStop",         5,
                         HeroPlace::UNCHANGED, Machines::LEG_PRESS, 2};
  return plan;
}

void BicepsProcess::Begin() {
  if (!UseSwipes(SwipeController::TOP)) return;
  Swipes()->OnSwipeTop(SwipeController::Handler::Bind(this, &BicepsProcess::BicepsDoTop));
  Swipes()->OnSwipeBottom(SwipeController::Handler::Bind(this, &BicepsProcess::BicepsDoBottom));
}

void BicepsProcess::BicepsButton_OnClick() {
  if (!Ready() || !IsPossibleClick()) return;
  LockFor(LOCK);
  Lift();
}

void BicepsProcess::BicepsDoTop() {
  // A swipe in the direction not due is dropped and leaves doTop_ as it was.
  if (Ready() && doTop_) Lift();
}

void BicepsProcess::BicepsDoBottom() {
  if (Ready() && !doTop_) Lift();
}

// Starting from true, the five lifts go up, down, up, down, up.
void BicepsProcess::Lift() {
  doTop_ = !doTop_;
  Repetition("handsMakeLift", AWARD);
}
