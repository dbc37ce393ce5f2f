/*
 * Links two bars: taps raise the effort bar, whose completion calls PressPullUp, and only that
 * call adds one of the five repetitions.
 */
#include "game/bonusgame/PressLieDownProcess.h"

#include "game/bonusgame/PressLieDownIndicator.h"

const GymMachine::Plan& PressLieDownProcess::GetPlan() const {
  static const Plan plan{"pressLieDownStart", "pressLieDownStop", 5,
                         HeroPlace::RESET,    Machines::BICEPS,   2};
  return plan;
}

void PressLieDownProcess::PressButton_OnClick() {
  if (Ready() && effortBar) effortBar->IncreaseFillAmount(TAP_STEP);
}

void PressLieDownProcess::PressPullUp() {
  if (Ready()) Repetition("pressLieDownDo", AWARD);
}
