/*
 * Plays a list of clips on one channel as a routine. Each Step either leaves the next wait in
 * current_ and returns true, or returns false to end. Waits alternate between the pause before a
 * clip and the end of that clip, with index_ and delay_now_ marking the place.
 */
#include "audio/AudioSequenceStream.h"

#include "audio/AudioStream.h"
#include "audio/WaitForEndAudio.h"
#include "engine/format/Ascii.h"
#include "engine/time/Time.h"

namespace TOLM::Audio {

// length_ is computed from the members, as the parameters are already moved from; it must stay
// declared after clips_ and intervals_.
AudioSequenceStream::AudioSequenceStream(std::weak_ptr<AudioStream> stream, std::vector<Clip> clips,
                                         std::vector<float> intervals, int repeats, float pitch)
    : stream_(std::move(stream)),
      clips_(std::move(clips)),
      intervals_(std::move(intervals)),
      length_(CalculateFullLength(clips_, intervals_, pitch)),
      repeats_(repeats) {}

float AudioSequenceStream::CalculateFullLength(std::span<const Clip> clips,
                                               const std::vector<float>& intervals, float pitch) {
  float total = 0.1f;
  float pending = 0;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    // A missing clip's pause is carried to the next found clip. Clips of 2 and 3 seconds with
    // pauses 0.5 and 1 at pitch 1 give 6.6 plus two frames.
    if (i < intervals.size()) pending += PauseSeconds(intervals[i]);
    if (!clips[i]) continue;
    total += pending + clips[i]->Length() / TimingRate(pitch) + Engine::Time::DeltaTime();
    pending = 0;
  }
  return total + pending;
}

bool AudioSequenceStream::HasClip(std::string_view name) const {
  for (const Clip& clip : clips_)
    if (clip && Engine::Ascii::EqualsIgnoreCase(clip->Name(), name)) return true;
  return false;
}

bool AudioSequenceStream::Step() {
  const std::shared_ptr<AudioStream> stream = stream_.lock();
  // Ends the routine when the channel is gone, has lost its source or has moved on to another
  // sequence.
  if (!stream || !stream->IsRunningSequence(this) || !stream->Source()) return false;
  if (pass_frame_ < 0) pass_frame_ = Engine::Time::FrameCount();
  return Advance(*stream);
}

bool AudioSequenceStream::Advance(AudioStream& stream) {
  // Looping here skips missing clips without spending a frame. Two clips with intervals {1, 2, 3}
  // wait 1, first clip, 2, second clip, 3.
  for (;;) {
    if (delay_now_ && index_ < intervals_.size()) {
      delay_now_ = false;
      const float pause = PauseSeconds(intervals_[index_]);
      current_ = stream.Source()->IgnoreListenerPause() ? Engine::Wait::RealSeconds(pause)
                                                        : Engine::Wait::Seconds(pause);
      return true;
    }
    if (index_ < clips_.size()) {
      if (PlayNextClip(stream)) return true;
      continue;
    }
    // A pass that could not wait even one frame has nothing playable: repeating it would never
    // give the frame back.
    if (repeats_ == 0 || repeats_ == 1 || pass_frame_ == Engine::Time::FrameCount()) {
      stream.CompleteStream();
      return false;
    }
    // The count is of whole passes: 3 drops to 2, then 1, and the third pass ends it. Negative
    // values are never lowered.
    if (repeats_ > 0) --repeats_;
    Reset();
    pass_frame_ = Engine::Time::FrameCount();
  }
}

// True when it waits for the clip's end; a missing clip is skipped.
bool AudioSequenceStream::PlayNextClip(AudioStream& stream) {
  const Clip& clip = clips_[index_];
  delay_now_ = true;
  ++index_;
  if (!clip) return false;
  Engine::AudioSource& src = *stream.Source();
  src.SetClip(clip);
  src.Play();
  current_ = Engine::Wait::Nested(std::make_shared<WaitForEndAudio>(stream.weak_from_this()));
  return true;
}

void AudioSequenceStream::Reset() {
  index_ = 0;
  delay_now_ = true;
}

}  // namespace TOLM::Audio
