/*
 * Runs the treadmill level as a tug between the belt's pull and the player's taps, both held in
 * speed_. Start launches StartUp, which sets the state and opens LevelUpdate through started_;
 * updates then move the hero, check the bounds and count down to the next hint. Run and BurstEnd
 * raise and lower speed_, Fall and WalkBack take the hero out of play and back, and EndGame shuts
 * the level down through over_. couldRun_, isPossibleClicking_ and falling_ gate movement, taps
 * and new falls separately.
 */
#include "game/running/HeroController.h"

#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/TrainerController.h"
#include "scenes/SceneLoader.h"

namespace {

using TOLM::Audio::AudioController;
using TOLM::Audio::StreamGroup;

constexpr const char* kBeltSound = "begova dorozka";
constexpr const char* kFallSound = "Smex 1";

}  // namespace

void HeroController::Awake() {
  Publish(*this);
}

void HeroController::Start() {
  Engine::StartRoutine(*this, StartUp());
}

void HeroController::OnDestroy() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
  runner_sound_.Stop();
}

Engine::Routine HeroController::StartUp() {
  // Holds the hint back during the first second; the 0 set after the wait lets a following
  // LevelUpdate start it.
  tipButtonTime_ = HINT_INTERVAL;
  if (hero) animator_ = hero->GetComponentInChildren<Engine::Animator>();
  if (animator_) animator_->SetBool("isRunning", true);
  startingPoint_ = GetTransform().Position().x;
  speed_ = STARTING_SPEED;
  lastTimeSpeedIncreased_ = Engine::Time::TimeSinceStart();
  falling_ = false;
  isPossibleClicking_ = true;
  if (GameTimer* timer = GameTimer::GetInstance()) {
    timer->StartTimer();
    timer->OnGameEnded(TimerHandler());
  }
  Engine::StartRoutine(*this, Awards());
  startingPoint_ += START_OFFSET;
  runner_sound_.Stop();
  runner_sound_ = AudioController::PlaySound(kBeltSound, StreamGroup::FX, 1, true);
  started_ = true;
  co_yield Engine::Wait::Seconds(FIRST_HINT_DELAY);
  tipButtonTime_ = 0;
}

void HeroController::LevelUpdate() {
  if (!started_ || !couldRun_) return;
  const double now = Engine::Time::TimeSinceStart();
  if (now - lastTimeSpeedIncreased_ >= SPEED_INCREASE_INTERVAL) {
    lastTimeSpeedIncreased_ = now;
    // The first step takes the pull from -0.03 to -0.031. speed_ does not change here: the new
    // pull takes hold when StopRun or WalkBack next copies it.
    STARTING_SPEED -= SPEED_INCREASE;
    if (TrainerController* coach = TrainerController::GetInstance()) coach->Whistle();
  }
  const float x = HeroX();
  // falling_ stays set during the walk back, so a hero still beyond a bound does not fall a second
  // time.
  if (!falling_ && x <= leftBound) {
    Engine::StartRoutine(*this, Fall(true));
    return;
  }
  if (!falling_ && x >= rightBound) {
    Engine::StartRoutine(*this, Fall(false));
    return;
  }
  if (tipButtonTime_ > 0)
    tipButtonTime_ -= Engine::Time::DeltaTime();
  else
    StartHint();
  if (hero) hero->GetTransform().Translate({speed_, 0, 0});
}

float HeroController::HeroX() const {
  return hero ? hero->GetTransform().Position().x : startingPoint_;
}

Engine::Routine HeroController::Awards() {
  // Pays at once and then every 2 s while he may run. During a fall it looks again each frame, so
  // the next award comes as soon as couldRun_ is set again.
  while (!over_) {
    if (couldRun_) {
      if (Score* score = Score::GetInstance()) score->ScoreAnimation(RUN_AWARD);
      co_yield Engine::Wait::Seconds(AWARD_INTERVAL);
    } else {
      co_yield Engine::Wait::NextFrame();
    }
  }
}

void HeroController::StartHint() {
  // Ends an earlier hint that may still be waiting for its second line, so two hints do not
  // overlap.
  Engine::RoutineScheduler::Current().Stop(trainerSounds_);
  trainerSounds_ = Engine::StartRoutine(*this, Hint());
}

Engine::Routine HeroController::Hint() {
  tipButtonTime_ = HINT_INTERVAL;
  TrainerController::SayLine("hp-9");
  if (runButton) {
    Engine::Transform& button = runButton->GetTransform();
    StopPulse();
    button.SetLocalScale({1, 1, 1});
    const float grown = button.LocalScale().x + PULSE_GROWTH;
    Engine::TransformTweens::Scale(button, {grown, grown, 1}, PULSE_DURATION)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::Linear);
  }
  co_yield Engine::Wait::Seconds(SECOND_HINT_LINE_DELAY);
  TrainerController::SayLine("hp-10");
}

// True when a pulse was running; the button is back at its size then.
bool HeroController::StopPulse() {
  if (!runButton) return false;
  Engine::Transform& button = runButton->GetTransform();
  if (Engine::Tweens::KillTarget(button) == 0) return false;
  button.SetLocalScale({1, 1, 1});
  return true;
}

void HeroController::Run() {
  if (!isPossibleClicking_ || over_ || LevelPause::Paused()) return;
  // A tap against the belt replaces the pull, while a tap during a burst adds to it: -0.03 becomes
  // 0.025, then 0.05. Each tap starts its own BurstEnd, which takes one share back.
  if (speed_ < 0)
    speed_ = SPEED_CHANGE;
  else
    speed_ += SPEED_CHANGE;
  StopPulse();
  tipButtonTime_ = HINT_AFTER_TAP;
  Engine::StartRoutine(*this, BurstEnd());
}

Engine::Routine HeroController::BurstEnd() {
  co_yield Engine::Wait::Seconds(BURST_DURATION);
  StopRun();
}

void HeroController::StopRun() {
  // A burst that ends during a fall must leave the speed of 0 alone.
  if (!isPossibleClicking_) return;
  speed_ -= SPEED_CHANGE;
  // After two quick taps the first burst end leaves 0.025 and he runs on; the second leaves about
  // 0, which is below 0.01, so the belt pulls again.
  if (speed_ <= BELT_TAKES_OVER) speed_ = STARTING_SPEED;
}

Engine::Routine HeroController::Fall(bool backwards) {
  speed_ = 0;
  if (animator_) animator_->SetTrigger("fall");
  falling_ = true;
  isPossibleClicking_ = false;
  couldRun_ = false;
  // Carried off the back by the belt, or tumbling off the front.
  Engine::Transform& moved = backwards ? hero->GetTransform() : GetTransform();
  const float step = backwards ? -FALL_DISTANCE : FALL_DISTANCE;
  Engine::TransformTweens::MoveX(moved, moved.Position().x + step, FALL_DURATION);
  co_yield Engine::Wait::Seconds(FALL_DURATION);
  AudioController::PlaySound(kFallSound, StreamGroup::FX, 1);
  // FALL_PAUSE counts from the start of the fall, so about 0.1 s remains here. It must not be
  // shorter than FALL_DURATION.
  co_yield Engine::Wait::Seconds(FALL_PAUSE - FALL_DURATION);
  WalkBack();
}

void HeroController::WalkBack() {
  // The walk takes 3 s, and falling_ is cleared only at its end. The Ref lets the callback check
  // that the controller still exists by then.
  Engine::TransformTweens::MoveX(hero->GetTransform(), startingPoint_, WALK_BACK_DURATION)
      .OnComplete([self = Engine::Ref<HeroController>(this)] {
        if (self) self->falling_ = false;
      });
  // The time may run out while he is down: then he only walks back.
  if (over_) return;
  isPossibleClicking_ = true;
  couldRun_ = true;
  speed_ = STARTING_SPEED;
}

void HeroController::EndGame() {
  if (over_) return;
  over_ = true;
  if (trainerSounds_) {
    Engine::RoutineScheduler::Current().Stop(trainerSounds_);
    AudioController::Release(StreamGroup::VOICE);
  }
  couldRun_ = false;
  runner_sound_.Stop();
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
  if (animator_) animator_->SetBool("isRunning", false);
}

void HeroController::BackToMenu() {
  runner_sound_.Stop();
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
}
