#pragma once
#include "engine/core/Ref.h"
#include "game/indicators/Indicator.h"

class PressLieDownProcess;

// The sit-up bench's effort bar: full, it drains and opens again, and Flumo does a sit-up.
class PressLieDownIndicator : public Indicator {
 public:
  Engine::Ref<PressLieDownProcess> process;

 protected:
  void OnCompleteEvent() override;
};
