#pragma once
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

// Random encouragement from the trainer, at most once every FUN_EFFECT_DELAY seconds of game time
// while allowed.
class FunEffects : public LevelComponent, public SceneInstance<FunEffects> {
 public:
  bool isPossibleFunEffects = false;
  float FUN_EFFECT_DELAY = 15;

  void Awake() override;

 private:
  void LevelUpdate() override;

  float lastTimeFunEffect_ = 0;
};
