#pragma once
#include "foundation/AgentObject.h"

namespace TOLM {

// Ties the pause to the run: when the service container goes, so do the pause and its listeners.
class PauseManagerRun : public AgentObject<PauseManagerRun> {
 protected:
  void OnAgentDestroy() override;
};

}  // namespace TOLM
