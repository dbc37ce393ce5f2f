/*
 * Forwards the master volume and pause to the process's one mixer and keeps no state here, so
 * reads return the mixer's clamped value.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

float AudioListener::Volume() {
  return AudioSystem::GetMixer().ListenerVolume();
}
void AudioListener::SetVolume(float volume) {
  AudioSystem::GetMixer().SetListenerVolume(volume);
}
bool AudioListener::Paused() {
  return AudioSystem::GetMixer().IsListenerPaused();
}
void AudioListener::SetPaused(bool paused) {
  AudioSystem::GetMixer().SetListenerPaused(paused);
}

}  // namespace Engine
