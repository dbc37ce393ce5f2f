/*
 * Moves the hero along the row with routines: a button press goes through Jump, which picks the
 * place, to JumpToTire, which starts the Hop that does the motion. isJumping_ is the lock between
 * them; it is set from the start and cleared only by a hop told to unlock. Reaching the last place
 * starts Finish, while the timer can call EndGame directly. Start has to fill the row of places
 * before a jump can happen.
 */
#include "game/tirerunning/JumpingProcess.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/indicators/PedalController.h"
#include "game/progress/AppData.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/TrainerController.h"

namespace {

PedalController* PedalOf(const Engine::Ref<Engine::Button>& button) {
  return button ? button->GetComponent<PedalController>() : nullptr;
}

}  // namespace

void JumpingProcess::Awake() {
  Publish(*this);
}

void JumpingProcess::Start() {
  mainCamera_ = Engine::Camera::Main();
  // Keeps the buttons locked until the hop started by Intro has landed.
  isJumping_ = true;
  if (tiresHolder) {
    const Engine::Transform& holder = tiresHolder->GetTransform();
    for (int i = 0; i < holder.ChildCount(); ++i) tires_.emplace_back(&holder.GetChild(i)->Owner());
  }
  if (hero) heroAnimator_ = hero->GetComponent<Engine::Animator>();
  pedals_ = {PedalOf(oneTireJump), PedalOf(twoTireJump)};
  fivePlus_ = AppData::GetInstance().IsGameFivePlus();
  if (!fivePlus_ && pedals_[0]) pedals_[0]->TurnActive();
  if (GameTimer* timer = GameTimer::GetInstance()) {
    timer->StartTimer();
    timer->OnGameEnded(TimerHandler());
  }
  Engine::StartRoutine(*this, Intro());
}

void JumpingProcess::OnDestroy() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

void JumpingProcess::Update() {
  if (!mainCamera_ || !hero) return;
  Engine::Transform& camera = mainCamera_->GetTransform();
  Engine::Vector3 at = camera.Position();
  // Only x follows the hero, held between min_X and max_X; the camera's height and depth stay as
  // they were.
  at.x = std::clamp(hero->GetTransform().Position().x, min_X, max_X);
  camera.SetPosition(at);
}

Engine::Routine JumpingProcess::Intro() {
  co_yield Engine::Wait::Seconds(FIRST_HOP_DELAY);
  // Calls JumpToTire directly, because Jump would refuse while the lock is set; this first landing
  // earns no award.
  if (!tires_.empty()) JumpToTire(0, true);
  co_yield Engine::Wait::Seconds(FIRST_LINE_DELAY);
  TrainerController::SayLine("hp-34");
  co_yield Engine::Wait::Seconds(SECOND_LINE_DELAY);
  TrainerController::SayLine("hp-35");
}

void JumpingProcess::Jump(int places) {
  if (isJumping_ || gameEnded_ || LevelPause::Paused() || tires_.empty()) return;
  // A two-place jump from the second-to-last place lands on the last one, not past the row.
  currentTire_ = std::min(currentTire_ + places, LastPlace());
  JumpToCurrent();
  isJumping_ = true;
  // Planned after the jump, so it works from the new place and does nothing if that jump ended the
  // game.
  PlanHint(HINT_DELAY);
}

void JumpingProcess::JumpToCurrent() {
  if (HasTire(currentTire_)) {
    JumpToTire(currentTire_, true);
    Score::Award(TIRE_AWARD);
    return;
  }
  // This hop does not unlock, so presses are refused until the climb-out hop has landed.
  JumpToTire(currentTire_, false);
  Engine::StartRoutine(*this, FallAndClimbOut());
}

Engine::Routine JumpingProcess::FallAndClimbOut() {
  // The delays all count from the start of the routine, so each wait is a difference: 0.1 s, then
  // 0.7, 4.2 and 1 s, reaching 6 s in total.
  co_yield Engine::Wait::Seconds(FALL_TRIGGER_DELAY);
  Trigger("fall");
  co_yield Engine::Wait::Seconds(FALL_LAUGH_DELAY - FALL_TRIGGER_DELAY);
  TOLM::Audio::AudioController::PlaySound("Smex 1", TOLM::Audio::StreamGroup::FX, 1, false);
  co_yield Engine::Wait::Seconds(CLIMB_OUT_DELAY - FALL_LAUGH_DELAY);
  JumpToTire(std::min(currentTire_ + 1, LastPlace()), true);
  co_yield Engine::Wait::Seconds(FALL_HINT_DELAY - CLIMB_OUT_DELAY);
  PlanHint(HINT_DELAY);
}

void JumpingProcess::JumpToTire(int place, bool unlockJumping) {
  // Needs at least one place, which both Jump and Intro check first; an empty row would give the
  // clamp an upper bound of -1.
  currentTire_ = std::clamp(place, 0, LastPlace());
  isJumping_ = true;
  const Engine::SceneObject* target = tires_[currentTire_].Get();
  if (hero && target)
    Engine::StartRoutine(*this, Hop(target->GetTransform().Position().x, unlockJumping));
  if (currentTire_ == LastPlace() && !gameEnded_) {
    // Set as the last hop begins, not when it lands, so no further jump is accepted and Finish
    // starts once.
    gameEnded_ = true;
    if (GameTimer* timer = GameTimer::GetInstance()) timer->SetGameEnded();
    Engine::StartRoutine(*this, Finish());
  }
}

Engine::Routine JumpingProcess::Hop(float x, bool unlockJumping) {
  Trigger("jump_normal");
  isJumping_ = true;
  co_yield Engine::Wait::Seconds(TAKE_OFF);
  Engine::Transform& body = hero->GetTransform();
  Engine::TransformTweens::MoveX(body, x, HOP_DURATION).SetEase(Engine::Ease::Linear);
  // From groundY -2.45 the peak is -1.60. Steps of 0.12 pass it on the 8th frame at -1.49, then
  // steps of 0.15 fall below the ground on the 7th at -2.54. The height depends on frames, the
  // glide in x on time.
  const float peak = body.Position().y + HOP_HEIGHT;
  for (float step : {RISE_STEP, -FALL_STEP}) {
    auto moving = [&] {
      return step > 0 ? body.Position().y < peak : body.Position().y >= groundY;
    };
    while (moving()) {
      if (!LevelPause::Paused()) body.Translate({0, step, 0});
      co_yield Engine::Wait::NextFrame();
    }
  }
  Engine::Vector3 landed = body.Position();
  // The last falling step overshoots, so the height is set exactly; otherwise the error would
  // carry into the next hop.
  landed.y = groundY;
  body.SetPosition(landed);
  co_yield Engine::Wait::Seconds(LANDING_REST);
  if (unlockJumping) isJumping_ = false;
}

Engine::Routine JumpingProcess::Finish() {
  co_yield Engine::Wait::Seconds(FINISH_AWARD_DELAY);
  Score::Award(FINISH_AWARD);
  co_yield Engine::Wait::Seconds(FINISH_PANEL_DELAY - FINISH_AWARD_DELAY);
  EndGame();
}

void JumpingProcess::EndGame() {
  gameEnded_ = true;
  // Both the timer and Finish can arrive here; the first one shows the panel.
  if (panelShown_) return;
  panelShown_ = true;
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}

bool JumpingProcess::HasTire(int place) const {
  return place >= 0 && place < PlacesCount() && tires_[place] && tires_[place]->ActiveSelf();
}

// Two-plus mode only: the buttons whose jump lands on a tire turn green a moment later.
void JumpingProcess::PlanHint(float delay) {
  if (fivePlus_ || gameEnded_) return;
  for (const auto& pedal : pedals_)
    if (pedal) pedal->ResetToDefault();
  const int next = currentTire_ + 1;
  const int after = currentTire_ + 2;
  // With tires on both places ahead, both buttons light; with a tire only on the next, the first;
  // with one only on the place after, the second. From the second-to-last place just the first
  // button is offered.
  const bool oneOnly = after > LastPlace() || (HasTire(next) && !HasTire(after));
  // A hint still waiting belongs to the place he has left and would light the wrong buttons.
  Engine::StopRoutine(hint_);
  hint_ = Engine::StartRoutine(*this, ShowHint(delay, oneOnly || HasTire(next), !oneOnly));
}

Engine::Routine JumpingProcess::ShowHint(float delay, bool one, bool two) {
  co_yield Engine::Wait::Seconds(delay);
  // The game may have ended during the wait.
  if (gameEnded_) co_return;
  if (one && pedals_[0]) pedals_[0]->TurnActive();
  if (two && pedals_[1]) pedals_[1]->TurnActive();
}

void JumpingProcess::Trigger(const char* name) {
  if (heroAnimator_) heroAnimator_->SetTrigger(name);
}
