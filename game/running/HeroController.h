#pragma once
#include "audio/PlayingSound.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
}

// Running on the treadmill: the belt pulls Flumo back, a little harder every ten seconds, and
// each tap of the run button gives him a short burst forwards. Carried past the rear bound or
// run past the front one, he falls and is walked back to the start. Kilocalories come every two
// seconds while he runs; idle, the trainer calls out and the run button pulses.
//
// Speeds are world units per frame, as the belt is stepped once a frame.
class HeroController : public LevelComponent, public SceneInstance<HeroController> {
 public:
  static constexpr float SPEED_CHANGE = 0.025f;
  static constexpr float SPEED_INCREASE = 0.001f;
  static constexpr float SPEED_INCREASE_INTERVAL = 10;
  static constexpr float BURST_DURATION = 0.3f;
  // A burst's end at or below this speed hands Flumo back to the belt.
  static constexpr float BELT_TAKES_OVER = 0.01f;
  static constexpr float FALL_DISTANCE = 0.7f;
  static constexpr float FALL_DURATION = 0.7f;
  static constexpr float FALL_PAUSE = 0.8f;
  static constexpr float WALK_BACK_DURATION = 3;
  static constexpr float START_OFFSET = 2;
  static constexpr float HINT_INTERVAL = 10;
  static constexpr float HINT_AFTER_TAP = 5;
  static constexpr float FIRST_HINT_DELAY = 1;
  static constexpr float SECOND_HINT_LINE_DELAY = 4;
  static constexpr float PULSE_GROWTH = 0.2f;
  static constexpr float PULSE_DURATION = 0.25f;
  static constexpr float AWARD_INTERVAL = 2;
  static constexpr int RUN_AWARD = 100;

  // The belt's pull; negative is backwards. It grows during the game.
  float STARTING_SPEED = -0.03f;
  Engine::Ref<Engine::SceneObject> trainer;
  Engine::Ref<Engine::SceneObject> hero;
  // World x of the rear and front bounds.
  float leftBound = -3;
  float rightBound = 4;
  Engine::Ref<Engine::SceneObject> runButton;

  void Run();
  void StopRun();
  void BackToMenu();
  void EndGame();

  float Speed() const { return speed_; }
  float StartingPoint() const { return startingPoint_; }
  bool IsFalling() const { return falling_; }
  bool CouldRun() const { return couldRun_; }
  bool IsOver() const { return over_; }
  // How fast the belt's surface moves now; still once the game is over.
  float BeltPull() const { return over_ ? 0 : STARTING_SPEED; }

  void Awake() override;
  void Start() override;
  void LevelUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Routine StartUp();
  Engine::Routine Awards();
  Engine::Routine Hint();
  Engine::Routine BurstEnd();
  Engine::Routine Fall(bool backwards);
  void WalkBack();
  void StartHint();
  bool StopPulse();
  float HeroX() const;
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &HeroController::EndGame);
  }

  Engine::Ref<Engine::Animator> animator_;
  float speed_ = 0;
  float startingPoint_ = 0;
  bool falling_ = false;
  bool isPossibleClicking_ = false;
  bool couldRun_ = true;
  bool started_ = false;
  bool over_ = false;
  double lastTimeSpeedIncreased_ = 0;
  float tipButtonTime_ = 0;
  TOLM::Audio::PlayingSound runner_sound_;
  Engine::RoutineHandle trainerSounds_;
};
