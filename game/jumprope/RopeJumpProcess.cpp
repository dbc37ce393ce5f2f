/*
 * Runs the jump rope game from taps to pay. A tap raises the shared Indicator bar; Update reads
 * the bar each frame and switches steady skipping on or off, which drives the hero's animator, the
 * sound and the timed award. The end of the GameTimer calls EndJumpingRope, which shuts out taps
 * and updates and brings up the end panel after a delay.
 */
#include "game/jumprope/RopeJumpProcess.h"

#include <string>

#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/indicators/Indicator.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/TrainerController.h"

namespace {

constexpr const char* kSkipSound = "Prigaet na skokalke";

float Now() {
  return static_cast<float>(Engine::Time::TimeSinceStart());
}

float BarFill() {
  const Indicator* bar = Indicator::GetInstance();
  // Without a bar the fill counts as 0, so skipping does not start and one under way stops.
  return bar ? bar->GetFillAmount() : 0;
}

TOLM::Audio::PlayingSound PlaySkip() {
  return TOLM::Audio::AudioController::PlaySound(kSkipSound, TOLM::Audio::StreamGroup::FX, 1,
                                                 false);
}

}  // namespace

void RopeJumpProcess::Awake() {
  Publish(*this);
  if (hero) heroAnimator_ = hero->GetComponent<Engine::Animator>();
}

void RopeJumpProcess::Start() {
  Trigger("ropeStart");
  Trigger("ropePause");
  if (GameTimer* timer = GameTimer::GetInstance()) {
    timer->StartTimer();
    timer->OnGameEnded(TimerHandler());
  }
  Engine::StartRoutine(*this, Lines());
}

void RopeJumpProcess::OnDestroy() {
  // The handler holds a pointer to this component, so it is taken back before the component goes.
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
  jumpSound_.Stop();
}

Engine::Routine RopeJumpProcess::Lines() {
  co_yield Engine::Wait::Seconds(FIRST_LINE_DELAY);
  TrainerController* trainer = TrainerController::GetInstance();
  if (trainer) trainer->Say("hp-12", false);
  co_yield Engine::Wait::Seconds(SECOND_LINE_DELAY);
  if ((trainer = TrainerController::GetInstance())) trainer->Say("hp-13", false);
}

void RopeJumpProcess::PressButton_OnClick() {
  if (endedGame_ || LevelPause::Paused()) return;
  if (Indicator* bar = Indicator::GetInstance()) bar->IncreaseFillAmount(TAP_STEP);
  // Counts only taps made in play. Taps 3, 6 and 9 go on below; 12 divides by 3 too but is past
  // LAST_PRACTICE_TAP.
  ++clickedTimes_;
  if (clickedTimes_ % PRACTICE_EVERY != 0 || clickedTimes_ > LAST_PRACTICE_TAP) return;
  Trigger("ropeUnpause");
  Trigger("ropePause");
  Engine::StartRoutine(*this, SettlePractice());
  Engine::Log::Info("Rope: practice skip at tap " + std::to_string(clickedTimes_));
  Score::Award(PRACTICE_AWARD);
  PlaySkip();
}

Engine::Routine RopeJumpProcess::SettlePractice() {
  co_yield Engine::Wait::Seconds(PRACTICE_SETTLE);
  // PRACTICE_SETTLE, 0.5 s, outlasts one skip of 0.45 s. If the bar has started steady skipping
  // meanwhile, a pause here would break it off.
  if (!jumping_) Trigger("ropePause");
}

void RopeJumpProcess::Update() {
  if (endedGame_ || LevelPause::Paused()) return;
  const float fill = BarFill();
  if (!jumping_) {
    if (fill >= START_FILL) StartSkipping();
    return;
  }
  // The clock restarts from now, not from the due time, so a late frame puts off later pay and no
  // frame pays twice.
  if (Now() - lastTimeGivenScore_ >= AWARD_INTERVAL) {
    lastTimeGivenScore_ = Now();
    Score::Award(SKIP_AWARD);
  }
  if (fill <= STOP_FILL) StopSkipping();
}

void RopeJumpProcess::StartSkipping() {
  jumping_ = true;
  lastTimeGivenScore_ = Now();
  // A ropePause still set from a practice tap would end the skipping after a single skip, so it is
  // cleared first.
  Reset("ropePause");
  Trigger("ropeUnpause");
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Whistle();
  jumpSound_.Stop();
  jumpSound_ = PlaySkip();
}

void RopeJumpProcess::StopSkipping() {
  jumping_ = false;
  Reset("ropeUnpause");
  Trigger("ropePause");
  jumpSound_.Stop();
}

void RopeJumpProcess::EndJumpingRope() {
  if (endedGame_) return;
  // Set before the panel is scheduled, so a second call cannot schedule another.
  endedGame_ = true;
  jumping_ = false;
  Reset("ropeUnpause");
  jumpSound_.Stop();
  Trigger("ropePause");
  Engine::StartRoutine(*this, ShowPanelLater());
}

Engine::Routine RopeJumpProcess::ShowPanelLater() {
  co_yield Engine::Wait::Seconds(PANEL_DELAY);
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}

void RopeJumpProcess::Trigger(const char* name) {
  if (heroAnimator_) heroAnimator_->SetTrigger(name);
}

void RopeJumpProcess::Reset(const char* name) {
  if (heroAnimator_) heroAnimator_->ResetTrigger(name);
}
