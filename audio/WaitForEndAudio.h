#pragma once
#include <memory>

#include "engine/routine/IRoutine.h"

namespace TOLM::Audio {

class AudioStream;

// Waits while the channel's source plays or stands away from its start (so a paused source
// still counts as playing), following the time scale on the way when the group asks for it.
// Any failure ends the wait.
class WaitForEndAudio : public Engine::CustomInstruction {
 public:
  explicit WaitForEndAudio(std::weak_ptr<AudioStream> stream) : stream_(std::move(stream)) {}
  bool KeepWaiting() override;

 private:
  std::weak_ptr<AudioStream> stream_;
};

}  // namespace TOLM::Audio
