/*
 * Carries the course shared by the gym's machines. Start places Flumo, sizes the bar and calls the
 * machine's Begin; input handlers then check Ready and call Repetition, which pays and counts. The
 * full bar leads to EndMachine, which hands over to the gym.
 */
#include "game/bonusgame/GymMachine.h"

#include "game/bonusgame/SwipeController.h"
#include "game/indicators/StaticIndicator.h"
#include "game/progress/AppData.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"

namespace {

BonusGameController* Gym() {
  return BonusGameController::GetInstance();
}

}  // namespace

void GymMachine::OnEnable() {
  if (ui) ui->SetActive(true);
}

void GymMachine::OnDisable() {
  if (ui) ui->SetActive(false);
}

void GymMachine::Start() {
  const Plan& plan = GetPlan();
  // Must be set before Begin, where UseSwipes reads it.
  controller_ = GetComponent<SwipeController>();
  if (BonusGameController* gym = Gym()) {
    if (plan.place == HeroPlace::RESET) gym->ResetHeroPosition();
    if (plan.place == HeroPlace::MACHINE) gym->SetHeroPosition(startingPos);
  }
  if (indicator) indicator->SetMaxIndicatorValue(plan.repetitions);
  Begin();
  HeroTrigger(plan.startTrigger);
}

bool GymMachine::Ready() const {
  const BonusGameController* gym = Gym();
  return !finished_ && !LevelPause::Paused() && (!gym || !gym->IsOver());
}

bool GymMachine::FivePlus() {
  return AppData::GetInstance().IsGameFivePlus();
}

bool GymMachine::UseSwipes(int first_arrow) {
  // On false nothing has changed and the buttons stay, so the caller must not count on Swipes().
  if (!FivePlus() || !controller_) return false;
  if (buttons) buttons->SetActive(false);
  controller_->isSwipeNeeded = true;
  controller_->ShowArrow(first_arrow);
  return true;
}

void GymMachine::Repetition(const char* trigger, int kkal) {
  if (finished_) return;
  HeroTrigger(trigger);
  if (Score* score = Score::GetInstance()) score->ScoreAnimation(kkal);
  // Counted last: a full bar ends the machine, and its end trigger must follow this repetition's
  // trigger.
  if (indicator) indicator->IncreaseCount();
}

void GymMachine::LockFor(float seconds) {
  isPossibleClick_ = false;
  // An earlier Unlock is not cancelled and would end a newer lock too soon, so click handlers
  // check IsPossibleClick before locking again.
  Engine::StartRoutine(*this, Unlock(seconds));
}

Engine::Routine GymMachine::Unlock(float seconds) {
  co_yield Engine::Wait::Seconds(seconds);
  isPossibleClick_ = true;
}

void GymMachine::EndMachine() {
  if (finished_) return;
  // Set first, so a second call returns early and the machine is not ended twice.
  finished_ = true;
  Owner().SetActive(false);
  if (controller_) {
    controller_->isSwipeNeeded = false;
    controller_->ClearAllSwipeAnimations();
  }
  const Plan& plan = GetPlan();
  HeroTrigger(plan.endTrigger);
  // The switch runs as the gym's routine, since this machine's own object is already inactive.
  if (BonusGameController* gym = Gym(); gym && plan.next)
    gym->SwitchCurrentGameScene(*plan.next, plan.delay);
}

void GymMachine::HeroTrigger(const char* trigger) {
  if (BonusGameController* gym = Gym(); gym && trigger) gym->HeroSetTrigger(trigger);
}
