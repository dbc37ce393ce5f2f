#pragma once
#include <memory>

#include "audio/WaitForEndAudio.h"
#include "engine/routine/IRoutine.h"

namespace TOLM::Audio {

class AudioStream;

// Watches a channel's single sound and completes the channel when the sound ends. One per
// channel, made with it and started again for each sound, so playing allocates nothing.
class SoundStopMonitor : public Engine::IRoutine {
 public:
  explicit SoundStopMonitor(std::weak_ptr<AudioStream> stream)
      : stream_(stream), wait_(std::move(stream)) {}

  bool Step() override;
  const Engine::Wait& Current() const override { return next_frame_; }
  void Reset() override {}

 private:
  std::weak_ptr<AudioStream> stream_;
  WaitForEndAudio wait_;
  Engine::Wait next_frame_;
};

}  // namespace TOLM::Audio
