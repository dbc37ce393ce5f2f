/*
 * Counts five repetitions, one for each accepted click. Clicks during the opening 3.3 s or the
 * later locks are dropped, not queued.
 */
#include "game/bonusgame/LegPressProcess.h"

const GymMachine::Plan& LegPressProcess::GetPlan() const {
  static const Plan plan{"legPressStart",    "legPressStop",       5,
                         HeroPlace::MACHINE, Machines::RUN_DEVICE, 2};
  return plan;
}

void LegPressProcess::LegPressButton_OnClick() {
  if (!Ready() || !IsPossibleClick()) return;
  LockFor(LOCK);
  Repetition("legPressDo", AWARD);
}
