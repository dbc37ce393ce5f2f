#pragma once
#include "engine/core/Component.h"
#include "game/shell/SceneInstance.h"

// Random encouragement from the trainer, at most once every FUN_EFFECT_DELAY seconds of game time
// while allowed.
class FunEffects : public Engine::Component, public SceneInstance<FunEffects> {
 public:
  bool isPossibleFunEffects = false;
  float FUN_EFFECT_DELAY = 15;

  void Awake() override { Publish(*this); }
  void Update() override;

 private:
  float lastTimeFunEffect_ = 0;
};
