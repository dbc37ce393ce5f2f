#pragma once
#include "engine/core/Ref.h"
#include "foundation/SafeEvent.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Text;
}

// The level's clock: counts whole seconds down from GAME_TIME and fires OnGameEnded once when the
// last one has passed. A game of GAME_TIME seconds lasts GAME_TIME - 1 ticks (0:59 to 0:00).
class GameTimer : public LevelComponent, public SceneInstance<GameTimer> {
 public:
  using Handler = TOLM::SafeEvent<>::Handler;

  float GAME_TIME = 60;
  Engine::Ref<Engine::Text> timerText;

  void StartTimer() { gameStarted_ = true; }
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void SetGameEnded() { gameEnded_ = true; }
  // Recomputes the end test.
  bool GameEnded();
  bool SecondPassed() const { return timeSinceLast_ >= 1; }
  // A result of 60 s or more becomes 59 s.
  void AddTime(float time);
  // The game ends at the next tick.
  void ForceEndGame() { timeLeft_ = 2; }
  float TimeLeft() const { return timeLeft_; }
  void OnGameEnded(Handler handler, bool subscribe = true);

  void Awake() override;

 private:
  void LevelUpdate() override;
  void RefreshClock();

  float timeLeft_ = 0;
  float timeSinceLast_ = 0;
  bool gameStarted_ = false;
  bool gameEnded_ = false;
  bool paused_ = false;
  TOLM::SafeEvent<> onGameEnded_;
};
