/*
 * Keeps a source's settings in its own fields and mirrors them onto a mixer voice held from Awake
 * to OnDestroy. Setters store the value first and forward it only if there is a voice; Apply hands
 * over what was set earlier. Acquire gives no voice when the pool is used up, and the source then
 * stays silent. Playing state and position live only in the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioSource::Awake() {
  voice_ = AudioSystem::GetMixer().Acquire();
  Apply();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (voice_) AudioSystem::GetMixer().Release(voice_);
  // The mixer may hand the released voice to another source, so this pointer must not be used
  // again.
  voice_ = nullptr;
}

void AudioSource::Apply() {
  if (!voice_) return;
  // Setting a clip stops and rewinds the voice, so an unchanged clip is left alone.
  if (voice_->Clip() != clip_) voice_->SetClip(clip_);
  voice_->SetVolume(volume_);
  voice_->SetPitch(pitch_);
  voice_->SetLoop(loop_);
  voice_->SetMute(mute_);
  voice_->SetIgnoreListenerPause(ignore_pause_);
  voice_->SetOutputGroup(group_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  if (voice_) voice_->SetClip(clip_);
}

void AudioSource::Play() {
  if (!voice_ || !clip_ || !IsActiveAndEnabled()) return;
  // Stop rewinds to frame 0; Play alone would carry on from the current position.
  voice_->Stop();
  voice_->Play();
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}
void AudioSource::Pause() {
  if (voice_) voice_->Pause();
}
void AudioSource::UnPause() {
  if (voice_) voice_->UnPause();
}
bool AudioSource::IsPlaying() const {
  return voice_ && voice_->IsPlaying();
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  if (voice_) voice_->SetVolume(volume_);
}
void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (voice_) voice_->SetPitch(pitch);
}
void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) voice_->SetLoop(loop);
}
void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_) voice_->SetMute(mute);
}
void AudioSource::SetIgnoreListenerPause(bool ignore) {
  ignore_pause_ = ignore;
  if (voice_) voice_->SetIgnoreListenerPause(ignore);
}
void AudioSource::SetOutputGroup(int group) {
  group_ = group;
  if (voice_) voice_->SetOutputGroup(group);
}

float AudioSource::Time() const {
  return voice_ ? voice_->Time() : 0.0f;
}
void AudioSource::SetTime(float seconds) {
  if (voice_) voice_->SetTime(seconds);
}
std::int64_t AudioSource::TimeSamples() const {
  return voice_ ? voice_->SamplePosition() : 0;
}

}  // namespace Engine
