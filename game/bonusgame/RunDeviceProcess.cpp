/*
 * Counts ten strides on the last machine, from alternating buttons or from swipes. Its plan names
 * no next machine, so EndMachine ends the game through the timer.
 */
#include "game/bonusgame/RunDeviceProcess.h"

#include "game/bonusgame/RunDeviceButtons.h"
#include "game/bonusgame/SwipeController.h"
#include "game/shell/FunEffects.h"
#include "game/shell/GameTimer.h"
#include "game/shell/ScreenOpacity.h"

const GymMachine::Plan& RunDeviceProcess::GetPlan() const {
  static const Plan plan{"runDeviceStart", "runDeviceStop", 10, HeroPlace::MACHINE, {}, 0};
  return plan;
}

void RunDeviceProcess::Begin() {
  if (UseSwipes(SwipeController::LEFT)) {
    const auto stride = SwipeController::Handler::Bind(this, &RunDeviceProcess::Stride);
    Swipes()->OnSwipeLeft(stride);
    // Both directions share one handler, so swipes need not alternate as the buttons do.
    Swipes()->OnSwipeRight(stride);
  }
  pair_.TakeFrom<RunDeviceButtons>(buttons.Get());
}

void RunDeviceProcess::OnLeftSplit_OnClick() {
  if (Ready() && pair_.Press(true)) Stride();
}

void RunDeviceProcess::OnRightSplit_OnClick() {
  if (Ready() && pair_.Press(false)) Stride();
}

void RunDeviceProcess::Stride() {
  // Checked again here because swipes call Stride directly, without the button handlers' check.
  if (Ready()) Repetition("runDeviceMove", AWARD);
}

void RunDeviceProcess::EndMachine() {
  // Tested before the base call, which sets the flag; a repeated call must not force the game's
  // end again.
  if (IsFinished()) return;
  GymMachine::EndMachine();
  if (FunEffects* fun = FunEffects::GetInstance()) fun->isPossibleFunEffects = false;
  if (ScreenOpacity* dimmer = ScreenOpacity::GetInstance()) dimmer->BlockScreen();
  if (GameTimer* timer = GameTimer::GetInstance()) timer->ForceEndGame();
}
