#pragma once
#include "engine/core/Component.h"

// A component of a level whose per-frame step freezes while the game is paused (LevelPause).
class LevelComponent : public Engine::Component {
 public:
  void Update() final;

 protected:
  // The per-frame step, skipped while paused.
  virtual void LevelUpdate() = 0;
};
