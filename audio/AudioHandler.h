#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SourceLocation.h"

#include "audio/AudioTypes.h"
#include "audio/ClipList.h"
#include "audio/PlayingSound.h"

namespace Engine {
class AudioSource;
}

namespace TOLM::Audio {

class AudioStreamContainer;

// A play request: what to play and how, collected by chained calls and used once by Start.
// Settings that shape the start are refused once the sound plays; the others go to the sound.
class AudioHandler {
 public:
  explicit AudioHandler(ClipList clips = {},
                        Engine::SourceLocation where = Engine::SourceLocation::current());
  AudioHandler(AudioHandler&&) noexcept = default;
  AudioHandler& operator=(AudioHandler&&) noexcept = default;
  AudioHandler(const AudioHandler&) = delete;
  AudioHandler& operator=(const AudioHandler&) = delete;
  // In the editor, a request with clips that was never started says where it was made.
  ~AudioHandler();

  AudioHandler& Group(int index);
  // A negative volume means 1.
  AudioHandler& Volume(float volume);
  AudioHandler& Loop(bool loop);
  AudioHandler& Pitch(float pitch);
  AudioHandler& OnComplete(Callback action);
  AudioHandler& IgnorePause(bool ignore);
  // The pause before each clip; an extra last one is a pause after the last clip.
  AudioHandler& Intervals(std::vector<float> intervals);
  // Adds element by element to the intervals there are (or becomes them when there are none).
  AudioHandler& AddIntervals(std::span<const float> intervals);
  AudioHandler& AllowDuplicate(bool allow);
  AudioHandler& MixerGroup(int group);

  // On a pooled channel of the group, or on `src` when given.
  PlayingSound Start(Engine::AudioSource* src = nullptr);

  bool Loop() const { return loop_; }
  void DisableWarning() { start_call_stack_.where.clear(); }
  float CalculateFullLength() const;
  const PlayingSound& GetPlayingSound() const { return playingSound_; }
  bool IsStarted() const { return playingSound_.Stream() != nullptr; }

 private:
  friend class AudioStream;

  // Empties itself when moved from, so only the last owner may warn.
  struct StartCallStack {
    std::string where;
    StartCallStack() = default;
    explicit StartCallStack(std::string text) : where(std::move(text)) {}
    StartCallStack(StartCallStack&& other) noexcept : where(std::exchange(other.where, {})) {}
    StartCallStack& operator=(StartCallStack&& other) noexcept {
      where = std::exchange(other.where, {});
      return *this;
    }
  };

  // Logs the refusal when the sound already plays.
  bool RefusedAfterStart(std::string_view setting) const;
  bool IsSequence() const;
  std::optional<PlayingSound> ReuseRunning(const AudioStreamContainer& group);

  ClipList audio_clips_;
  int stream_group_id_ = 0;
  float volume_ = 1;
  bool loop_ = false;
  int repeats_ = 0;
  float pitch_ = 1;
  bool duplicates_allowed_ = true;
  bool ignore_pause_ = false;
  std::vector<float> intervals_;
  int mixer_group_ = 0;
  std::vector<Callback> complete_action_;
  PlayingSound playingSound_;
  StartCallStack start_call_stack_;
};

}  // namespace TOLM::Audio
