#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "audio/AudioTypes.h"
#include "engine/routine/IRoutine.h"

namespace TOLM::Audio {

class AudioStream;

// The routine that plays a sequence on one channel: a pause before each clip (interval i before
// clip i, an extra last one after the last clip), the clips one after another, and the whole
// again while repeats are left (endlessly when negative).
class AudioSequenceStream : public Engine::IRoutine {
 public:
  AudioSequenceStream(std::weak_ptr<AudioStream> stream, std::vector<Clip> clips,
                      std::vector<float> intervals, int repeats, float pitch);

  // 0.1, plus each found clip's pause, length at `pitch` (at 1 when `pitch` is not above 0) and
  // one frame; pauses before missing clips at the end count too, the pause after the last clip
  // does not.
  static float CalculateFullLength(std::span<const Clip> clips, const std::vector<float>& intervals,
                                   float pitch);

  float Length() const { return length_; }
  int Repeats() const { return repeats_; }
  void SetRepeats(int repeats) { repeats_ = repeats; }
  bool HasClip(std::string_view name) const;

  bool Step() override;
  const Engine::Wait& Current() const override { return current_; }
  void Reset() override;

 private:
  // False when the sequence is over.
  bool Advance(AudioStream& stream);
  bool PlayNextClip(AudioStream& stream);

  std::weak_ptr<AudioStream> stream_;
  std::vector<Clip> clips_;
  std::vector<float> intervals_;
  float length_;
  int repeats_;
  std::size_t index_ = 0;
  bool delay_now_ = true;
  long pass_frame_ = -1;
  Engine::Wait current_;
};

}  // namespace TOLM::Audio
