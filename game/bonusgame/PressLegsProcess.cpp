/*
 * Counts seven clicks at 50 each, 350 in all; a click within 0.6 s of an accepted one is dropped.
 */
#include "game/bonusgame/PressLegsProcess.h"

const GymMachine::Plan& PressLegsProcess::GetPlan() const {
  static const Plan plan{"pressTrainerStart", "pressTrainerStop",       7,
                         HeroPlace::MACHINE,  Machines::PRESS_LIE_DOWN, 2};
  return plan;
}

void PressLegsProcess::PressLegs_OnClick() {
  if (!Ready() || !IsPossibleClick()) return;
  LockFor(LOCK);
  Repetition("pressTrainerDo", AWARD);
}
