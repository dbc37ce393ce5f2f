#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

// Flumo in obstacle running: jumps when asked, in an arc counted in frames, and falls when he
// touches an obstacle (a 2D trigger contact), which stops the world for a while and makes the
// obstacle blink out of his way.
class HeroObstaclesController : public Engine::Component,
                                public SceneInstance<HeroObstaclesController> {
 public:
  static constexpr float JUMP_HEIGHT = 1.7f;
  static constexpr float RISE_PER_FRAME = 0.09f;
  static constexpr float FALL_START = 0.05f;
  static constexpr float FALL_GROWTH = 0.005f;  // per frame
  static constexpr float LAUGH_DELAY = 0.7f;
  static constexpr float STOP_DURATION = 3;

  // Bound to the jump control.
  void Jump();
  bool IsJumping() const { return isJumping_; }

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

 private:
  Engine::Routine JumpRoutine();
  Engine::Routine Fall();
  static void Blink(Engine::SceneObject& obstacle);
  float Y() const;
  void SetY(float y);

  Engine::Ref<Engine::Animator> animator_;
  bool isJumping_ = false;
  float startingPosY_ = 0;
};
