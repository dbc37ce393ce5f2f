/*
 * Keeps the channels of one audio group in elements_ and pushes the group's volume, mute and pitch
 * handling down to their sources. A request for a free channel goes through GetEmpty, which reuses
 * an idle one on the holder object or has CreateStream add another source there. Channels enter
 * and leave the list through BindStream and UnbindStream, and stopping one may change the list, so
 * the stop paths walk a copy. Volume and mute are read from the prefs store at construction and
 * written back only when the caller asks.
 */
#include "audio/AudioStreamContainer.h"

#include <algorithm>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/PrefsStore.h"
#include "engine/format/NumberText.h"
#include "engine/platform/Application.h"
#include "foundation/LogException.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::Audio {

// The name is declared before volume_ and mute_, so the keys can be built from the member after
// the parameter has been moved away. With nothing stored, the group starts at volume 1 and not
// muted.
AudioStreamContainer::AudioStreamContainer(std::string name, const AudioGroupSettings& settings)
    : stream_type_name_(std::move(name)),
      group_settings_(settings),
      volume_(Engine::PrefsStore::GetFloat(kVolumeKey + stream_type_name_, 1)),
      mute_(Engine::PrefsStore::GetInt(kMuteKey + stream_type_name_, 0) == 1),
      solo_playing_(settings.isSoloGroup) {
  Engine::SceneObject& holder =
      Engine::SceneObject::Create("[" + stream_type_name_ + "] AudioSources");
  holder.MarkPersistent();
  src_parent_ = holder;
}

std::shared_ptr<AudioStreamContainer> AudioStreamContainer::Create(
    std::string name, const AudioGroupSettings& settings) {
  // The constructor is private, so make_shared can't reach it. The shared_ptr owner is required:
  // CreateStream calls shared_from_this.
  return std::shared_ptr<AudioStreamContainer>(new AudioStreamContainer(std::move(name), settings));
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) {
    Engine::PrefsStore::SetFloat(kVolumeKey + stream_type_name_, volume);
    NextFrameCall::SavePrefs();
  }
  // With a multiplier of 0.5 and a volume of 0.8 the factor is 0.4, and a channel whose own volume
  // is 0.5 plays at 0.2.
  const float factor = group_settings_.volume_multiplier * volume;
  for (const auto& stream : elements_)
    if (Engine::AudioSource* src = stream->Source()) src->SetVolume(factor * stream->VolumeSelf());
  // A listener that throws is logged here, so the new volume is still recorded below.
  try {
    group_volume_changed_.Invoke(factor);
  } catch (...) {
    LogException(std::current_exception(), "Audio group " + stream_type_name_);
  }
  volume_ = volume;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  mute_ = param;
  if (save_prefs) {
    // Stored as 1 or 0; the constructor takes only 1 as muted.
    Engine::PrefsStore::SetInt(kMuteKey + stream_type_name_, param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : elements_)
    if (Engine::AudioSource* src = stream->Source()) src->SetMute(param);
}

// Sets the switch first, then gives each source its channel's own pitch again, whichever way the
// switch goes.
void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  handle_time_scale_ = handle;
  for (const auto& stream : elements_)
    if (Engine::AudioSource* src = stream->Source()) src->SetPitch(stream->PitchSelf());
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  AudioControllerBase::LogMessage("StopSound " + std::string(snd_name) + " with fade " +
                                  Engine::NumberText::Format(fade_duration));
  int stopped = 0;
  for (const auto& stream : Snapshot()) {
    // The true searches the whole sequence, so naming one clip of a sequence stops all of it.
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++stopped;
  }
  return stopped;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  for (const auto& stream : Snapshot()) stream->Stop(fade_duration);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name,
                                          bool searchInWholeSequence) const {
  if (snd_name.empty()) return false;
  return std::any_of(elements_.begin(), elements_.end(), [&](const auto& stream) {
    return stream->IsPlayingClip(snd_name, searchInWholeSequence);
  });
}

std::optional<PlayingSound> AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty()) return std::nullopt;
  for (const auto& stream : elements_)
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(stream);
  return std::nullopt;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  // Channels on sources of their own are also in the list while they play; the holder test keeps
  // them from being handed out as pooled ones.
  for (const auto& stream : elements_)
    if (stream->IsAttachedTo(SourceHolder()) && !stream->IsPlaying()) return stream;
  return CreateStream();
}

// The channel is not put in elements_ here; entries come only through BindStream.
std::shared_ptr<AudioStream> AudioStreamContainer::CreateStream() {
  AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name_);
  // Counted before the new channel joins: 15 entries pass quietly, 16 bring the warning.
  if (Engine::Application::IsEditor() && elements_.size() > kManyStreams) WarnManyStreams();
  auto& src = src_parent_->AddComponent<Engine::AudioSource>();
  return AudioStream::Create(src, shared_from_this());
}

void AudioStreamContainer::WarnManyStreams() const {
  std::string text = "Too many [" + std::to_string(elements_.size()) +
                     "] sound streams are created for " + stream_type_name_ +
                     " group.\nIt is recommended to take measures to reduce their number.\n"
                     "List active streams now:\n";
  for (std::size_t i = 0; i < elements_.size(); ++i)
    text += std::to_string(i) + ". " + elements_[i]->GetClipName() + "\n";
  AudioControllerBase::LogMessage(text, true);
}

// In a solo group, stops the channels before a new sound. One with completion listeners is left
// alone and reported, so it can still sound beside the new one.
void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing_) return;
  for (const auto& stream : Snapshot()) {
    if (!stream->HasCompleteListeners()) {
      stream->Stop();
      continue;
    }
    AudioControllerBase::LogMessage("[" + stream_type_name_ + "] Sound " + stream->GetClipName() +
                                        " cannot be stopped due to SOLO playback, as it has "
                                        "listeners for OnComplete.",
                                    true);
  }
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
  // Null and channels already listed are ignored, so each channel gets volume and mute once per
  // change.
  if (stream && std::find(elements_.begin(), elements_.end(), stream) == elements_.end())
    elements_.push_back(std::move(stream));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  // Matched by address. The list may hold the last owner, so the caller shouldn't use the
  // reference afterwards unless it keeps its own.
  std::erase_if(elements_, [&](const auto& element) { return element.get() == &stream; });
}

void AudioStreamContainer::OnGroupVolumeChanged(Engine::Delegate<void(float)> handler,
                                                bool subscribe) {
  if (subscribe)
    group_volume_changed_.Add(std::move(handler));
  else
    group_volume_changed_.Remove(handler);
}

// Only drops the references; it calls no Stop and leaves the volume, mute and holder as they are.
void AudioStreamContainer::Detach() {
  elements_.clear();
}

}  // namespace TOLM::Audio
