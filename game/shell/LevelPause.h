#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
}

// A level stands still while the game is paused, and this is where "paused" is decided: the
// pause manager's pause (the player's, an advertisement's, the application in the background) or
// a time scale of 0. Scaled waits, tweens and delayed calls stop by themselves; what a level
// steps every frame derives from LevelComponent, whose LevelUpdate does not run while paused; a
// routine that steps every frame skips its step while Paused(); an input handler that does not
// come through the controls returns at once while Paused(). On the level's controls this
// component makes every button non-interactable while paused (they still swallow the tap).
class LevelPause : public Engine::Component {
 public:
  static bool Paused();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Follow(bool paused);

  Engine::Ref<Engine::CanvasGroup> controls_;
};
