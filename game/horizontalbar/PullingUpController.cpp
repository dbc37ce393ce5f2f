/*
 * Links the effort bar to Flumo: taps raise the bar, and the bar calls back through PullUpHero to
 * set his speed and order pull-ups. Taps are accepted only between the end of the intro and the
 * end of the round, and over_ makes that end final.
 */
#include "game/horizontalbar/PullingUpController.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "game/indicators/Indicator.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/TrainerController.h"

// The instance is published as a PullUpHero, so the cast gives null when there is none or it is of
// another type.
PullingUpController* PullingUpController::GetInstance() {
  return dynamic_cast<PullingUpController*>(PullUpHero::GetInstance());
}

void PullingUpController::Awake() {
  PublishHero();
  if (hero) heroAnimator_ = hero->GetComponent<Engine::Animator>();
  if (horizontalBar) horizontalBar->SetActive(true);
}

void PullingUpController::Start() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler());
  Engine::StartRoutine(*this, Intro());
  Engine::StartRoutine(*this, Line());
}

void PullingUpController::OnDestroy() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

Engine::Routine PullingUpController::Intro() {
  co_yield Engine::Wait::Seconds(INTRO_DURATION);
  // The round may end during the wait; going on would open the taps again and start the timer.
  if (over_) co_return;
  Trigger("horizontalBarJump");
  isPossibleClicking_ = true;
  // Started only now, so the intro takes nothing from the playing time.
  if (GameTimer* timer = GameTimer::GetInstance()) timer->StartTimer();
}

Engine::Routine PullingUpController::Line() {
  co_yield Engine::Wait::Seconds(LINE_DELAY);
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Say("hp-31", false);
}

void PullingUpController::PullUp_OnClick() {
  if (!isPossibleClicking_ || LevelPause::Paused()) return;
  // From empty, 13 taps of 0.08 fill the bar if nothing drains, since 12 reach only 0.96.
  if (Indicator* bar = Indicator::GetInstance()) bar->IncreaseFillAmount(TAP_STEP);
}

void PullingUpController::SetAnimationSpeed(float speed) {
  if (heroAnimator_) heroAnimator_->speed = speed;
}

void PullingUpController::MakeHeroPullUpAnimaton() {
  SetAnimationSpeed(1);
  Trigger("horizontalBarMakeLift");
  if (Score* score = Score::GetInstance()) score->ScoreAnimation(PULL_UP_AWARD);
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Whistle();
}

void PullingUpController::EndPullingUp() {
  if (over_) return;
  over_ = true;
  // Stops the bar from changing the speed as it drains, so the landing plays at normal pace.
  if (Indicator* bar = Indicator::GetInstance()) bar->gameEnded = true;
  SetAnimationSpeed(1);
  Trigger("horizontalBarJumpOut");
  isPossibleClicking_ = false;
  Engine::StartRoutine(*this, ShowPanelLater());
}

Engine::Routine PullingUpController::ShowPanelLater() {
  co_yield Engine::Wait::Seconds(PANEL_DELAY);
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}

void PullingUpController::Trigger(const char* name) {
  if (heroAnimator_) heroAnimator_->SetTrigger(name);
}
