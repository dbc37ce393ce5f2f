#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shell/LevelComponent.h"

// Two-plus mode: a tap on the punching bag hits the zone under it. In five-plus mode the bag
// takes no taps and the hand and leg buttons (`fivePlusController`) are shown instead.
class PlayerControlller : public LevelComponent {
 public:
  static constexpr float RAY_LENGTH = 200;

  Engine::Ref<Engine::SceneObject> fivePlusController;

  void Start() override;
  void LevelUpdate() override;

 private:
  bool fivePlus_ = true;
};
