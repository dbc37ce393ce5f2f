#pragma once
#include "engine/core/Delegate.h"
#include "foundation/AgentObject.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// Calls made once when the run ends (the service container goes), in the order they were added.
// State that is global for a run registers its reset here, so the next run starts clean.
class RunEnd : public AgentObject<RunEnd> {
 public:
  // Adding the same call again changes nothing.
  static void Add(Engine::Delegate<void()> call);

 protected:
  void OnAgentDestroy() override;

 private:
  static inline SafeEvent<> calls_;
};

}  // namespace TOLM
