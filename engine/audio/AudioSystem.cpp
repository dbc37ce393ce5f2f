/*
 * Builds the process's mixer on the first GetMixer call; Reset restores volumes and pause but
 * leaves voices and queued audio as they are.
 */
#include "engine/audio/AudioSystem.h"

namespace Engine {

Mixer& AudioSystem::GetMixer() {
  static Mixer mixer(MixerSettings{kSampleRate, 256, 8, 8192, 1024});
  return mixer;
}

void AudioSystem::Reset() {
  Mixer& mixer = GetMixer();
  mixer.SetListenerVolume(1);
  mixer.SetListenerPaused(false);
  for (int g = 0; g < mixer.GroupCount(); ++g) mixer.SetGroupVolume(g, 1);
}

}  // namespace Engine
