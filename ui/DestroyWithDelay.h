#pragma once
#include "engine/core/Component.h"

namespace TOLM {

// Destroys its object `seconds` of game time after its first frame.
class DestroyWithDelay : public Engine::Component {
 public:
  float seconds = 3;

  void Start() override { OnStart(); }
  void OnStart();
};

}  // namespace TOLM
