#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/PlayingSound.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/AudioGroupSettings.h"

namespace TOLM::Audio {

class AudioStream;

// One audio group: its volume and mute (kept in the prefs store under "tolmgroupvolume" and
// "tolmgroupmuted" + name), and its channels, pooled on a holder object that survives scene
// changes. Channels on sources of their own join while they play.
class AudioStreamContainer : public std::enable_shared_from_this<AudioStreamContainer> {
 public:
  static constexpr const char* kVolumeKey = "tolmgroupvolume";
  static constexpr const char* kMuteKey = "tolmgroupmuted";
  // More pooled channels than this make the editor list them.
  static constexpr std::size_t kManyStreams = 15;

  // Reads the stored volume and mute and makes the holder "[" + name + "] AudioSources".
  static std::shared_ptr<AudioStreamContainer> Create(std::string name,
                                                      const AudioGroupSettings& settings);

  const std::string& Name() const { return stream_type_name_; }
  const AudioGroupSettings& Settings() const { return group_settings_; }
  Engine::SceneObject* SourceHolder() const { return src_parent_.Get(); }
  const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements_; }

  void SetVolume(float volume, bool save_prefs = false);
  float Volume() const { return volume_; }
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
  void Mute(bool param, bool save_prefs = false);
  bool IsMuted() const { return mute_; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }
  bool Solo() const { return solo_playing_; }
  bool HandleTimeScale() const { return handle_time_scale_; }
  void SetHandleTimeScale(bool handle);

  // How many channels it stopped.
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
  // A new handle on the first channel playing the clip anywhere in its sequence.
  std::optional<PlayingSound> GetPlaying(std::string_view snd_name) const;
  // An idle pooled channel, or a new one.
  std::shared_ptr<AudioStream> GetEmpty();
  // The solo rule, before a new sound starts.
  void OnPrepareNewSound();
  void BindStream(std::shared_ptr<AudioStream> stream);
  void UnbindStream(const AudioStream& stream);

  // Listeners get volume × multiplier after each change.
  void OnGroupVolumeChanged(Engine::Delegate<void(float)> handler, bool subscribe = true);

  // The end of the run: lets go of every channel.
  void Detach();

 private:
  AudioStreamContainer(std::string name, const AudioGroupSettings& settings);
  std::shared_ptr<AudioStream> CreateStream();
  void WarnManyStreams() const;
  // Copies, since stopping a custom channel unbinds it.
  std::vector<std::shared_ptr<AudioStream>> Snapshot() const { return elements_; }

  std::string stream_type_name_;
  AudioGroupSettings group_settings_;
  Engine::Ref<Engine::SceneObject> src_parent_;
  std::vector<std::shared_ptr<AudioStream>> elements_;
  float volume_;
  bool handle_time_scale_ = false;
  bool mute_;
  bool solo_playing_;
  Engine::Event<float> group_volume_changed_;
};

}  // namespace TOLM::Audio
