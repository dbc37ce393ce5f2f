/*
 * Runs one round from the intro to the end panel. Button taps fill the Indicator, whose completion
 * calls StartRotateScene; after the lift, StartMoving turns on the walk that LevelUpdate advances.
 * The flags lifted_, moving_ and over_ hold the phase, and StartMoving and Awards test them after
 * their waits because the round may have ended meanwhile. Reaching a bound and running out of time
 * both go through End, so only the first of them counts.
 */
#include "game/weightlifting/WeightLiftProcess.h"

#include "audio/SoundLookup.h"
#include "engine/anim/Animator.h"
#include "engine/format/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/indicators/Indicator.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerController.h"

namespace {

constexpr float kTrainerShift = 1;
constexpr float kSecondLineDelay = 4;
// Draws 51 to 99 steer right, 0 to 50 left.
constexpr int kRightAbove = 50;
constexpr const char* kGreeting = "hp-18";
constexpr const char* kSecondLine = "hp-19";
constexpr const char* kLiftedLine = "hp-26";

}  // namespace

void WeightLiftProcess::Awake() {
  Publish(*this);
  for (const char* line : {kGreeting, kSecondLine, kLiftedLine})
    TOLM::Audio::SoundLookup::Prepare(line);
  if (hero) heroAnimator_ = hero->GetComponent<Engine::Animator>();
  Trigger("barbellStart");
}

void WeightLiftProcess::Start() {
  mainCamera_ = Engine::Camera::Main();
  if (trainer && mainCamera_ && mainCamera_->Aspect() <= NARROW_ASPECT)
    trainer->GetTransform().Translate({kTrainerShift, 0, 0});
  ScreenOpacity::SetBlocked(true);
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler());
  Engine::StartRoutine(*this, Intro());
}

void WeightLiftProcess::OnDestroy() {
  // Removes the handler that Start added, so the timer does not keep one bound to a destroyed
  // component.
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

// The clock starts only after the intro's 2 seconds, when input is opened as well; the second line
// follows 4 seconds later, 6 seconds after Start.
Engine::Routine WeightLiftProcess::Intro() {
  co_yield Engine::Wait::Seconds(INTRO_DURATION);
  if (GameTimer* timer = GameTimer::GetInstance()) timer->StartTimer();
  ScreenOpacity::SetBlocked(false);
  TrainerController::SayLine(kGreeting);
  co_yield Engine::Wait::Seconds(kSecondLineDelay);
  TrainerController::SayLine(kSecondLine);
}

void WeightLiftProcess::LiftUpBarbell_OnClick() {
  // Taps that land between the end of the game and its panel change nothing.
  if (over_ || LevelPause::Paused()) return;
  if (Indicator* bar = Indicator::GetInstance()) bar->IncreaseFillAmount(LIFT_STEP);
  Trigger("barbell_tremor");
}

void WeightLiftProcess::StartRotateScene() {
  // A bar that completes again, or after the end, must not award or lift a second time.
  if (lifted_ || over_) return;
  lifted_ = true;
  if (liftingUpUI) liftingUpUI->SetActive(false);
  Trigger("barbellLift");
  Score::Award(LIFT_AWARD);
  // Input stays blocked during the lift; StartMoving opens it again.
  ScreenOpacity::SetBlocked(true);
  if (TrainerController* coach = TrainerController::GetInstance())
    coach->WhistleAndSayPhraseAfter(kLiftedLine);
  Engine::StartRoutine(*this, Lift());
}

Engine::Routine WeightLiftProcess::Lift() {
  co_yield Engine::Wait::Seconds(LIFT_DURATION);
  StartMoving();
}

// The time may run out while the barbell goes up: then there is no balancing.
void WeightLiftProcess::StartMoving() {
  if (over_) return;
  ScreenOpacity::SetBlocked(false);
  // Must be set before Awards starts, since its loop stops at the first false.
  moving_ = true;
  Engine::StartRoutine(*this, Awards());
  // A draw of 50 steers left and 51 steers right.
  Steer(Engine::Random::Range(0, 100) <= kRightAbove);
}

void WeightLiftProcess::MoveLeft_OnClick() {
  if (!LevelPause::Paused()) Steer(true);
}

void WeightLiftProcess::MoveRight_OnClick() {
  if (!LevelPause::Paused()) Steer(false);
}

void WeightLiftProcess::Steer(bool left) {
  // Steering the way he already walks does nothing, so the walk clip and the whistle do not
  // restart. Both flags begin false, which lets the first call through for either side.
  if (left ? movingLeft_ : movingRight_) return;
  Trigger(left ? "barbellMoveLeft" : "barbellMoveRight");
  movingLeft_ = left;
  movingRight_ = !left;
  if (arrows[1]) arrows[1]->SetActive(!left);
  if (arrows[0]) arrows[0]->SetActive(left);
  if (TrainerController* coach = TrainerController::GetInstance()) coach->Whistle();
}

void WeightLiftProcess::LevelUpdate() {
  if (!moving_) return;
  // A tap on the interface (the pause button) is not a tap on the gym.
  Engine::RaycastResult over_ui;
  if (Engine::Input::PointerPressed() && mainCamera_ && hero &&
      !Engine::EventSystem::RaycastAll(Engine::Input::PointerPosition(), over_ui)) {
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // The tap is turned into world space to compare it with the hero: a tap at x 1 with the hero
    // at x 2 steers left.
    const float x = mainCamera_->ScreenToWorldPoint({pointer.x, pointer.y, 0}).x;
    Steer(x < hero->GetTransform().Position().x);
  }
  // A fixed step for each call: 25 calls move him one unit.
  const float step = movingLeft_ ? -SPEED_OF_MOVING : movingRight_ ? SPEED_OF_MOVING : 0;
  if (hero) hero->GetTransform().Translate({step, 0, 0});
  if (OutOfBounds()) {
    moving_ = false;
    EndGameHit();
  }
}

// Pays at once and then every 2 seconds: a walk of 5 seconds pays at 0, 2 and 4, 300 points in
// all. When moving_ turns false, the pending wait ends without an award.
Engine::Routine WeightLiftProcess::Awards() {
  while (moving_) {
    Score::Award(BALANCE_AWARD);
    co_yield Engine::Wait::Seconds(AWARD_INTERVAL);
  }
}

bool WeightLiftProcess::OutOfBounds() const {
  // Without a hero or either bound, the walk can end only by the timer.
  if (!hero || !gameBounds.left || !gameBounds.right) return false;
  const float x = hero->GetTransform().Position().x;
  return x <= gameBounds.GetLeftBound() || x >= gameBounds.GetRightBound();
}

void WeightLiftProcess::EndGameHit() {
  if (!End()) return;
  Trigger("barbellStop");
  // Stops the clock so that it does not run out while the panel is waiting.
  if (GameTimer* timer = GameTimer::GetInstance()) timer->Pause();
  Engine::StartRoutine(*this, ShowPanelLater());
}

void WeightLiftProcess::EndGameTimer() {
  if (!End()) return;
  // Read before moving_ is cleared, because it decides the award: 500 if he was still balancing,
  // 100 if the walk had not begun.
  const bool wasMoving = moving_;
  moving_ = false;
  Trigger("barbellStop");
  Score::Award(wasMoving ? LIFT_AWARD : BALANCE_AWARD);
  Engine::StartRoutine(*this, ShowPanelLater());
}

bool WeightLiftProcess::End() {
  if (over_) return false;
  over_ = true;
  return true;
}

Engine::Routine WeightLiftProcess::ShowPanelLater() {
  // The delay outlasts the 0.6 second drop and letGo clips, so the panel does not cover them.
  co_yield Engine::Wait::Seconds(PANEL_DELAY);
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}

void WeightLiftProcess::Trigger(const char* name) {
  // Without an animator the round still runs, only unanimated.
  if (heroAnimator_) heroAnimator_->SetTrigger(name);
}
