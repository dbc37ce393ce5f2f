/*
 * Plays one clip into the mixer's stereo block with resampling, pitch and looping. The position is
 * a fixed-point frame number: whole frames in the high 32 bits, the fraction between two frames in
 * the low 32. Mix turns pitch and rates into a step and splits the request into runs that stop at
 * the clip's end. Each run is rendered by blending neighbouring frames, then the position advances
 * and loops or stops.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/Volume.h"

namespace Engine {
namespace {

constexpr int kFractionBits = 32;
constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;
constexpr float kFractionScale = 1.0f / static_cast<float>(kOne);

}  // namespace

void Voice::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  // Decoding settles the length, which every position below is kept within.
  if (clip_) clip_->Decode();
  // The stream belongs to this voice alone, since its window and read position follow one
  // playhead.
  stream_ = clip_ ? clip_->OpenStream() : nullptr;
  Stop();
}

void Voice::Play() {
  // A clip that failed to decode has 0 frames; playing it looped would make the modulo in Mix
  // divide by zero.
  if (!clip_ || clip_->Frames() == 0) return;
  playing_ = true;
  paused_ = false;
}

void Voice::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void Voice::Pause() {
  paused_ = playing_;
}

void Voice::UnPause() {
  paused_ = false;
}

void Voice::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
}

// fmin/fmax also turn NaN into a bound.
void Voice::SetPitch(float pitch) {
  pitch_ = std::fmax(0.0f, std::fmin(pitch, kMaxPitch));
}

void Voice::SetOutputGroup(int group) {
  if (group < 0 || group >= group_count_)
    throw std::out_of_range("Voice: no output group " + std::to_string(group));
  output_group_ = group;
}

float Voice::Time() const {
  if (!clip_) return 0.0f;
  return static_cast<float>(static_cast<double>(position_) / static_cast<double>(kOne) /
                            clip_->SampleRate());
}

void Voice::SetTime(float seconds) {
  if (!clip_) return;
  SetSamplePosition(std::llround(static_cast<double>(seconds) * clip_->SampleRate()));
}

std::int64_t Voice::SamplePosition() const {
  return static_cast<std::int64_t>(position_ >> kFractionBits);
}

void Voice::SetSamplePosition(std::int64_t frame) {
  if (!clip_ || clip_->Frames() == 0) return;
  // Capped at the last frame, so the position stays below EndPosition and the unsigned subtraction
  // in RunLength cannot wrap.
  position_ = static_cast<std::uint64_t>(std::clamp<std::int64_t>(frame, 0, clip_->Frames() - 1))
              << kFractionBits;
}

std::uint64_t Voice::EndPosition() const {
  return static_cast<std::uint64_t>(clip_->Frames()) << kFractionBits;
}

std::uint64_t Voice::Step(int output_rate) const {
  // At pitch 1, a 44.1 kHz clip on a 48 kHz output steps 0.91875 clip frames per output frame.
  return static_cast<std::uint64_t>(
      std::llround(static_cast<double>(pitch_) * clip_->SampleRate() / output_rate * kOne));
}

int Voice::RunLength(int frames, std::uint64_t step) const {
  // At pitch 0 the position stands still and the end is not reached, so the whole request is one
  // run; this also keeps the division below from dividing by zero.
  if (step == 0) return frames;
  // Rounds up to count the output frames that start before the end: with 2.5 frames left and a
  // step of 1, that is 3.
  const std::uint64_t to_end = (EndPosition() - position_ + step - 1) / step;
  return static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(frames), to_end));
}

void Voice::Mix(float* out, int frames, int output_rate, float gain) {
  if (!IsPlaying()) return;
  const std::uint64_t step = Step(output_rate);
  for (int done = 0; done < frames && playing_;) {
    // Runs end where the clip does, so the inner loop needs no end checks.
    const int count = RunLength(frames - done, step);
    // A silent voice skips only the rendering, so it is still in time when it is heard again.
    if (gain > 0.0f) Render(out + 2 * done, count, step, gain);
    position_ += step * static_cast<std::uint64_t>(count);
    done += count;
    if (position_ < EndPosition()) continue;
    if (loop_)
      position_ %= EndPosition();
    else
      Stop();
  }
}

void Voice::Render(float* out, int frames, std::uint64_t step, float gain) {
  if (clip_->IsStreamed()) {
    // Without a stream nothing is added, yet Mix still advances the voice and ends it on time.
    if (stream_) RenderStream(out, frames, step, gain);
  } else if (clip_->Channels() == 1)
    RenderChannels<1>(out, frames, step, gain);
  else
    RenderChannels<2>(out, frames, step, gain);
}

Voice::Between Voice::FramesAt(std::uint64_t position) const {
  const auto last = static_cast<std::uint64_t>(clip_->Frames() - 1);
  const std::uint64_t index = position >> kFractionBits;
  // The final frame blends towards the start when looping, itself otherwise.
  const std::uint64_t next = index < last ? index + 1 : (loop_ ? 0 : last);
  // The low 32 bits are the fraction; converting them as 32 bits is much cheaper.
  return {index, next, static_cast<float>(static_cast<std::uint32_t>(position)) * kFractionScale};
}

template <int Channels>
void Voice::RenderChannels(float* out, int frames, std::uint64_t step, float gain) const {
  const float* samples = clip_->Samples().data();
  std::uint64_t position = position_;
  for (int i = 0; i < frames; ++i, position += step) {
    const auto [index, next, t] = FramesAt(position);
    const float* a = samples + index * Channels;
    const float* b = samples + next * Channels;
    const float left = a[0] + (b[0] - a[0]) * t;
    const float right =
        Channels == 1 ? left : a[Channels - 1] + (b[Channels - 1] - a[Channels - 1]) * t;
    out[2 * i] += left * gain;
    out[2 * i + 1] += right * gain;
  }
}

// As RenderChannels, reading the window of the stream; a music voice or two, so a per-frame
// lookup costs little.
void Voice::RenderStream(float* out, int frames, std::uint64_t step, float gain) {
  const int last_channel = clip_->Channels() - 1;
  std::uint64_t position = position_;
  for (int i = 0; i < frames; ++i, position += step) {
    const auto [index, next, t] = FramesAt(position);
    const float* a = stream_->Frame(static_cast<std::int64_t>(index));
    // Copied out, since the next Frame call may refill the window and overwrite what `a` points
    // to, for instance when `next` is 0 at a loop.
    const float a_left = a[0], a_right = a[last_channel];
    const float* b = stream_->Frame(static_cast<std::int64_t>(next));
    out[2 * i] += (a_left + (b[0] - a_left) * t) * gain;
    out[2 * i + 1] += (a_right + (b[last_channel] - a_right) * t) * gain;
  }
}

}  // namespace Engine
