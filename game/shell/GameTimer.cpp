#include "game/shell/GameTimer.h"

#include <string>

#include "engine/format/NumberText.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kMaxTimeLeft = 59;
// Sixty frames of 1/60 s add up to a hair under one second in float: without this a tick would
// take 61 frames.
constexpr float kTickTolerance = 1e-4f;

}  // namespace

void GameTimer::Awake() {
  Publish(*this);
  gameEnded_ = false;
  timeLeft_ = GAME_TIME;
  timeSinceLast_ = 0;
  RefreshClock();
}

void GameTimer::LevelUpdate() {
  if (!gameStarted_ || gameEnded_ || paused_) return;
  timeSinceLast_ += Engine::Time::DeltaTime();
  if (timeSinceLast_ >= 1 - kTickTolerance) {
    timeSinceLast_ = 0;
    timeLeft_ -= 1;
    RefreshClock();
  }
  if (GameEnded()) {
    Engine::Log::Info("Game ended");
    onGameEnded_.Invoke();
  }
}

bool GameTimer::GameEnded() {
  gameEnded_ = timeLeft_ - 1 <= 0;
  return gameEnded_;
}

void GameTimer::AddTime(float time) {
  timeLeft_ += time;
  if (timeLeft_ >= kMaxTimeLeft + 1) timeLeft_ = kMaxTimeLeft;
}

void GameTimer::OnGameEnded(Handler handler, bool subscribe) {
  if (subscribe)
    onGameEnded_ += std::move(handler);
  else
    onGameEnded_ -= handler;
}

// "0:59" … "0:10", then "0:09" … "0:00"; the clock keeps its last text once the time is out.
void GameTimer::RefreshClock() {
  const float shown = timeLeft_ - 1;
  if (shown < 0 || !timerText) return;
  timerText->SetText((timeLeft_ <= 10 ? "0:0" : "0:") + Engine::NumberText::Format(shown));
}
