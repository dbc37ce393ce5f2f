#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"

namespace Engine {

class Mixer;

// The playback state of one sound source. Voices belong to a Mixer's fixed pool and are used
// from the main thread only; the mixer advances them once per game frame.
class Voice {
 public:
  // Changing the clip stops the voice, rewinds it and decodes the clip unless done before (or
  // opens its stream).
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  // Plays from the current position; does nothing without a clip or with one of 0 frames.
  void Play();
  // Stops and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  // False while paused by Pause(); the listener's pause leaves it true.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }

  void SetLoop(bool loop) { loop_ = loop; }
  bool IsLooping() const { return loop_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Playback speed factor; 2 plays an octave up in half the time. Clamped to 0..kMaxPitch.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  // A muted voice is silent but keeps advancing.
  void SetMute(bool mute) { mute_ = mute; }
  bool IsMuted() const { return mute_; }
  void SetIgnoreListenerPause(bool ignore) { ignore_listener_pause_ = ignore; }
  bool IgnoresListenerPause() const { return ignore_listener_pause_; }
  // Throws std::out_of_range for a group the mixer does not have.
  void SetOutputGroup(int group);
  int OutputGroup() const { return output_group_; }

  // Position in the clip, in seconds and in frames; both are clamped into the clip.
  float Time() const;
  void SetTime(float seconds);
  std::int64_t SamplePosition() const;
  void SetSamplePosition(std::int64_t frame);

  static constexpr float kMaxPitch = 16.0f;

 private:
  friend class Mixer;

  explicit Voice(int group_count) : group_count_(group_count) {}
  // Adds `frames` stereo frames scaled by `gain` into `out` and moves on; a gain of 0 only
  // moves on.
  void Mix(float* out, int frames, int output_rate, float gain);
  // Fixed-point frames advanced per output frame.
  std::uint64_t Step(int output_rate) const;
  // Output frames until the clip ends, at most `frames`.
  int RunLength(int frames, std::uint64_t step) const;
  void Render(float* out, int frames, std::uint64_t step, float gain);
  // The two frames a fixed-point position falls between, and how far it is along.
  struct Between {
    std::uint64_t index, next;
    float t;
  };
  Between FramesAt(std::uint64_t position) const;
  template <int Channels>
  void RenderChannels(float* out, int frames, std::uint64_t step, float gain) const;
  void RenderStream(float* out, int frames, std::uint64_t step, float gain);
  std::uint64_t EndPosition() const;
  void Reset() { *this = Voice(group_count_); }

  std::shared_ptr<const AudioClip> clip_;
  // Of a streamed clip; none when it could not be opened (the voice is then silent).
  std::unique_ptr<ClipStream> stream_;
  // Frames in 32.32 fixed point, so that advancing is exact and the same on every run.
  std::uint64_t position_ = 0;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  int output_group_ = 0;
  int group_count_;
  bool playing_ = false;
  bool paused_ = false;
  bool loop_ = false;
  bool mute_ = false;
  bool ignore_listener_pause_ = false;
  bool in_use_ = false;
};

}  // namespace Engine
