#pragma once
#include "engine/core/Ref.h"
#include "game/bonusgame/GymMachine.h"
#include "game/indicators/StaticIndicator.h"

// A bonus machine's repetition bar: full, it ends its machine.
class MachineIndicator : public StaticIndicator {
 public:
  Engine::Ref<GymMachine> process;

 protected:
  void OnCompleteEvent() override {
    if (process) process->EndMachine();
  }
};
