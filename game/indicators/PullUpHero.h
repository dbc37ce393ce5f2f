#pragma once
#include "engine/core/Component.h"
#include "game/shell/SceneInstance.h"

// What the horizontal bar's effort bar drives: the hanging hero's animation speed, and one
// pull-up for each full bar. The bar game publishes its hero when it is created.
class PullUpHero : public Engine::Component, public SceneInstance<PullUpHero> {
 public:
  virtual void SetAnimationSpeed(float speed) = 0;
  virtual void MakeHeroPullUpAnimaton() = 0;

 protected:
  void PublishHero() { Publish(*this); }
};
