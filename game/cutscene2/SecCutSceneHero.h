#pragma once
#include "engine/core/Ref.h"
#include "game/shell/LevelComponent.h"

namespace Engine {
class Animator;
}

// Flumo in the closing story: he runs on the spot while the world scrolls past, then jumps onto
// the ledge. The jump is stepped once a frame (distances are world units per frame), so it holds
// still while the game is paused.
class SecCutSceneHero : public LevelComponent {
 public:
  static constexpr float JUMP_HEIGHT = 2;
  static constexpr float RISE_STEP = 0.09f;
  static constexpr float FALL_STEP = 0.11f;
  // He lands this much below the peak: one unit higher than he started.
  static constexpr float LANDING_DROP = 1;

  Engine::Ref<Engine::Animator> animator;
  bool isJumping = false;

  // Nothing while a jump is under way.
  void Jump();
  // How long a jump takes from its start to the landing.
  static float JumpSeconds();

  void Start() override;

 protected:
  void LevelUpdate() override;

 private:
  void Land();

  bool rising_ = false;
  float peak_ = 0;
};
