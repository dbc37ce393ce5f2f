#pragma once
#include "foundation/AgentObject.h"

namespace TOLM::Audio {

// Ties the audio layer's state to the run: when the service container goes, the groups with
// their channels, the loader subscriptions, the loaded clips and the layer's listeners go too.
class AudioRun : public AgentObject<AudioRun> {
 protected:
  void OnAgentDestroy() override;
};

}  // namespace TOLM::Audio
