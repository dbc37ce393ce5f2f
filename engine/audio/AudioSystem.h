#pragma once
#include "engine/audio/Mixer.h"

namespace Engine {

// The one mixer of the process. It outlives runtimes, because an audio device thread may be
// reading it; Reset() brings the listener and groups back to their defaults for a new run.
class AudioSystem {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kFramesPerUpdate = kSampleRate / 60;

  static Mixer& GetMixer();
  // Mixes one game frame (the frame loop calls it at the end of each frame).
  static void MixFrame() { GetMixer().Mix(kFramesPerUpdate); }
  static void Reset();
};

}  // namespace Engine
