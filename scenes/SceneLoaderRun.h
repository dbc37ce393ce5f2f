#pragma once
#include "foundation/AgentObject.h"

namespace TOLM::SceneManagement {

// Ties the scene loader's state to the run: when the service container goes, so do the switch
// under way, the waiting resources and the loader's subscribers.
class SceneLoaderRun : public AgentObject<SceneLoaderRun> {
 protected:
  void OnAgentDestroy() override;
};

}  // namespace TOLM::SceneManagement
