#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "audio/AudioTypes.h"
#include "audio/SoundHandlePool.h"
#include "engine/routine/IRoutine.h"

namespace TOLM::Audio {

class AudioStream;

// The caller's handle on a started sound. Copies share one handle, which lets go of its channel
// when the sound stops; operations on a handle that has let go do nothing (the informational
// line below is written when the handle allows warnings).
class PlayingSound {
 public:
  static const PlayingSound Empty;
  static constexpr const char* wrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. "
      "Under these conditions, the event will never be triggered.\nYou can use the Onstop event "
      "that will be triggered when sound is interrupted.\nThe subscription will still be "
      "successful if you are confident that you are doing.";
  static constexpr const char* kCompleted =
      "Can not access the stream because it is already completed!";

  // The empty handle: no channel, no warnings.
  PlayingSound() = default;
  // A handle on the channel while it plays; empty when it does not.
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);
  PlayingSound(const PlayingSound& other);
  PlayingSound(PlayingSound&& other) noexcept;
  PlayingSound& operator=(const PlayingSound& other);
  PlayingSound& operator=(PlayingSound&& other) noexcept;
  ~PlayingSound();

  // A negative volume means 1.
  const PlayingSound& Volume(float volume) const;
  const PlayingSound& Pitch(float pitch) const;
  const PlayingSound& Loop(bool loop) const;
  const PlayingSound& Loops(int repeats) const;
  // Repeats of a sequence, -1 for a looping single clip, 0 otherwise (and without a channel).
  int Loops() const;
  const PlayingSound& MixerGroup(int group) const;
  // Without a channel the action runs at the next frame.
  const PlayingSound& OnComplete(Callback action) const;
  const PlayingSound& OnStop(Callback action) const;
  void Stop() const;
  bool IsPlaying() const;
  bool IsSequence() const;
  // 0.1 without a channel.
  float TimeLeft() const;
  explicit operator float() const { return TimeLeft(); }
  void Dispose() const;

  // For `co_yield`: lasts while the handle has its channel, or while a scene switch refuses
  // new sounds.
  std::shared_ptr<Engine::IRoutine> WaitForEnd() const;

  // The same channel, or both without one.
  friend bool operator==(const PlayingSound& a, const PlayingSound& b) {
    return a.Stream() == b.Stream();
  }
  std::size_t Hash() const { return std::hash<const AudioStream*>()(Stream()); }
  AudioStream* Stream() const { return SoundHandlePool::Stream(id_); }

 private:
  // The channel, or none after a warning when the handle had one.
  AudioStream* Guard() const;

  // The channel and the stop listener that lets go of it, shared by the copies. The last copy
  // takes its listener off the channel, so a sound that plays on (a music loop) gathers none.
  SoundHandlePool::Id id_;
};

}  // namespace TOLM::Audio

template <>
struct std::hash<TOLM::Audio::PlayingSound> {
  std::size_t operator()(const TOLM::Audio::PlayingSound& sound) const { return sound.Hash(); }
};
