#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Two-plus mode: a tap on the punching bag hits the zone under it. In five-plus mode the bag
// takes no taps and the hand and leg buttons (`fivePlusController`) are shown instead.
class PlayerControlller : public Engine::Component {
 public:
  static constexpr float RAY_LENGTH = 200;

  Engine::Ref<Engine::SceneObject> fivePlusController;

  void Start() override;
  void Update() override;

 private:
  bool fivePlus_ = true;
};
