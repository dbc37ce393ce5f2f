#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class Voice;

// Plays one clip at a time through a voice of the mixer. A disabled or destroyed source is
// silent; settings made while it has no voice apply when it gets one.
class AudioSource : public Component {
 public:
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  void Play();  // from the start
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  void SetMute(bool mute);
  bool Mute() const { return mute_; }
  void SetIgnoreListenerPause(bool ignore);
  bool IgnoreListenerPause() const { return ignore_pause_; }
  void SetOutputGroup(int group);
  int OutputGroup() const { return group_; }

  float Time() const;
  void SetTime(float seconds);
  std::int64_t TimeSamples() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply();

  Voice* voice_ = nullptr;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool ignore_pause_ = false;
  int group_ = 0;
};

}  // namespace Engine
