/*
 * Scrolls the world past a hero who stays in place, and looks after its speed, its awards and the
 * end of the game. Awake sets the speed, gathers the obstacles and starts both clocks; LevelUpdate
 * then moves the object and checks the clocks. StopRunning and StartRunning gate that update
 * through isRunning, while EndGame, bound to the game timer, closes it for good through gameEnded.
 */
#include "game/obstaclerunning/ImitateRunning.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/Score.h"
#include "game/shell/TrainerController.h"

void ImitateRunning::Awake() {
  Publish(*this);
  speed_ = startingSpeed;
  CollectObstacles(obstaclesLeft.Get());
  CollectObstacles(obstaclesRight.Get());
  Engine::Log::Info("ImitateRunning: " + std::to_string(obstacles_.size()) + " obstacles");
  lastTimeSpeedIncreased_ = lastTimeGivenScore_ = Engine::Time::TimeSinceStart();
}

void ImitateRunning::CollectObstacles(const Engine::SceneObject* parent) {
  if (!parent) return;
  const Engine::Transform& holder = parent->GetTransform();
  for (int i = 0; i < holder.ChildCount(); ++i)
    obstacles_.emplace_back(&holder.GetChild(i)->Owner());
}

void ImitateRunning::Start() {
  if (GameTimer* timer = GameTimer::GetInstance()) {
    timer->StartTimer();
    timer->OnGameEnded(TimerHandler());
  }
  Engine::StartRoutine(*this, Greeting());
}

void ImitateRunning::OnDestroy() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

Engine::Routine ImitateRunning::Greeting() {
  co_yield Engine::Wait::Seconds(GREETING_DELAY);
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Say("hp-36", false);
}

void ImitateRunning::LevelUpdate() {
  if (!isRunning || gameEnded) return;
  GetTransform().Translate({-speed_ * Engine::Time::DeltaTime(), 0, 0});
  const double now = Engine::Time::TimeSinceStart();
  if (now - lastTimeSpeedIncreased_ >= SPEED_INTERVAL) {
    lastTimeSpeedIncreased_ = now;
    IncreaseSpeed();
  }
  if (now - lastTimeGivenScore_ >= AWARD_INTERVAL) {
    lastTimeGivenScore_ = now;
    if (Score* score = Score::GetInstance()) score->ScoreAnimation(AWARD);
  }
}

void ImitateRunning::IncreaseSpeed() {
  if (speed_ >= MAX_SPEED) return;
  speed_ += SPEED_STEP;
  // Tested after the first step: 0.5 becomes 1.1 and then 1.34, while 1.0 becomes 1.6 and gets no
  // second step.
  if (speed_ < SLOW_SPEED) speed_ += SLOW_STEP;
  speed_ = std::min(speed_, MAX_SPEED);
}

void ImitateRunning::IncreaseJumpSpeed() {
  const float boosted = speed_ * JUMP_BOOST;
  speed_ = std::min(boosted, MAX_SPEED);
  // The uncapped value goes along so that EndBoost can tell whether the cap was passed. From 4 the
  // speed becomes 4.8 and is set to 4.8 again at the end; from 5.6 it becomes 6 instead of 6.72
  // and ends at 4.2.
  Engine::StartRoutine(*this, EndBoost(boosted));
}

// Sets the boosted speed again even when steps raised it meanwhile; one over the cap ends lower.
Engine::Routine ImitateRunning::EndBoost(float boosted) {
  co_yield Engine::Wait::Seconds(BOOST_DURATION);
  // StopRunning has already put startingSpeed back, so a boost that ends while the world stands
  // must not overwrite it.
  if (isRunning) speed_ = boosted > MAX_SPEED ? AFTER_CAPPED_BOOST : boosted;
}

void ImitateRunning::StopRunning() {
  isRunning = false;
  speed_ = startingSpeed;
}

void ImitateRunning::StartRunning() {
  if (!gameEnded) isRunning = true;
}

void ImitateRunning::EndGame() {
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
  StopRunning();
  // From here on StartRunning does nothing, so a later call cannot set the world moving again.
  gameEnded = true;
  if (!hero) return;
  if (auto* animator = hero->GetComponent<Engine::Animator>())
    animator->SetBool("isRunning", false);
}
