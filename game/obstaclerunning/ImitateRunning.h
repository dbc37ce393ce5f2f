#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

// The world of obstacle running: Flumo runs on the spot while this object, the parent of the
// street tiles and their obstacles, scrolls left. The speed climbs to its cap in steps, a jump
// boosts it for a moment, a fall stops the world; running pays every three seconds.
class ImitateRunning : public LevelComponent, public SceneInstance<ImitateRunning> {
 public:
  static constexpr float MAX_SPEED = 6;
  static constexpr float SPEED_STEP = 0.6f;
  // A world slower than this gets a second, smaller step.
  static constexpr float SLOW_SPEED = 1.5f;
  static constexpr float SLOW_STEP = 0.24f;
  static constexpr float SPEED_INTERVAL = 0.5f;
  static constexpr float AWARD_INTERVAL = 3;
  static constexpr int AWARD = 150;
  static constexpr float JUMP_BOOST = 1.2f;
  static constexpr float BOOST_DURATION = 0.7f;
  // Where a boost that went over the cap ends.
  static constexpr float AFTER_CAPPED_BOOST = 4.2f;
  static constexpr float GREETING_DELAY = 2;

  // World units per second at the start and after a fall.
  float startingSpeed = 5;
  Engine::Ref<Engine::SceneObject> obstaclesLeft;
  Engine::Ref<Engine::SceneObject> obstaclesRight;
  Engine::Ref<Engine::SceneObject> hero;
  bool isRunning = true;
  bool gameEnded = false;

  // Stops scrolling; the speed goes back to startingSpeed.
  void StopRunning();
  // Scrolls again unless the game has ended.
  void StartRunning();
  void IncreaseSpeed();
  // At the start of every jump.
  void IncreaseJumpSpeed();
  void EndGame();

  float Speed() const { return speed_; }
  const std::vector<Engine::Ref<Engine::SceneObject>>& Obstacles() const { return obstacles_; }

  void Awake() override;
  void Start() override;
  void LevelUpdate() override;
  void OnDestroy() override;

 private:
  void CollectObstacles(const Engine::SceneObject* parent);
  Engine::Routine Greeting();
  Engine::Routine EndBoost(float boosted);
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &ImitateRunning::EndGame);
  }

  float speed_ = 0;
  double lastTimeSpeedIncreased_ = 0;
  double lastTimeGivenScore_ = 0;
  std::vector<Engine::Ref<Engine::SceneObject>> obstacles_;
};
