/*
 * Hands out voices from a fixed pool and mixes them into a queue for the audio device. Mix splits
 * a request into blocks; MixBlock zeroes the block, lets the voices add their samples at their
 * gain, clamps the sum and writes it to the ring. Voices, volumes and the block are unlocked state
 * for one thread; only Read, which touches nothing but the ring, is for the audio thread.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/audio/Volume.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

void RequirePositive(int value, const char* what) {
  if (value <= 0) throw std::invalid_argument(std::string("Mixer: ") + what + " must be > 0");
}

const MixerSettings& Validated(const MixerSettings& settings) {
  RequirePositive(settings.sample_rate, "sample_rate");
  RequirePositive(settings.voice_count, "voice_count");
  RequirePositive(settings.group_count, "group_count");
  RequirePositive(settings.ring_frames, "ring_frames");
  RequirePositive(settings.block_frames, "block_frames");
  return settings;
}

}  // namespace

// Validated runs in the first initializer, because the later ones turn the counts into sizes,
// where a negative value would become huge.
Mixer::Mixer(const MixerSettings& settings)
    : sample_rate_(Validated(settings).sample_rate),
      group_volumes_(static_cast<std::size_t>(settings.group_count), 1.0f),
      block_(static_cast<std::size_t>(settings.block_frames) * 2),
      ring_(static_cast<std::size_t>(settings.ring_frames)) {
  // Acquire hands out pointers into this vector, so it must not grow or move after construction.
  voices_.reserve(static_cast<std::size_t>(settings.voice_count));
  for (int i = 0; i < settings.voice_count; ++i) voices_.push_back(Voice(settings.group_count));
}

Voice* Mixer::Acquire() {
  const auto free = std::find_if(voices_.begin(), voices_.end(),
                                 [](const Voice& voice) { return !voice.in_use_; });
  if (free == voices_.end()) {
    Log::Error("Mixer: all " + std::to_string(voices_.size()) + " voices are in use");
    return nullptr;
  }
  free->in_use_ = true;
  return &*free;
}

void Mixer::Release(Voice* voice) {
  // Comparing addresses first rejects a null or foreign pointer without reading through it.
  const bool ours = std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& candidate) {
    return &candidate == voice && candidate.in_use_;
  });
  if (!ours) throw std::invalid_argument("Mixer: released a voice it did not hand out");
  voice->Reset();
}

void Mixer::SetListenerVolume(float volume) {
  listener_volume_ = ClampVolume(volume);
}

void Mixer::SetGroupVolume(int group, float volume) {
  group_volumes_.at(static_cast<std::size_t>(group)) = ClampVolume(volume);
}

float Mixer::GroupVolume(int group) const {
  return group_volumes_.at(static_cast<std::size_t>(group));
}

void Mixer::Mix(int frames) {
  const int block = static_cast<int>(block_.size() / 2);
  // With blocks of 1024, a request for 2500 frames is mixed as 1024, 1024 and 452.
  for (int done = 0; done < frames; done += block) MixBlock(std::min(block, frames - done));
}

void Mixer::MixBlock(int frames) {
  const auto samples = static_cast<std::size_t>(frames) * 2;
  std::fill_n(block_.begin(), samples, 0.0f);
  for (Voice& voice : voices_) {
    // A skipped voice does not advance, so it later resumes where it was held.
    if (listener_paused_ && !voice.ignore_listener_pause_) continue;
    voice.Mix(block_.data(), frames, sample_rate_, Gain(voice));
  }
  // The device takes floats in -1..1; many loud voices together would overshoot.
  for (std::size_t i = 0; i < samples; ++i) block_[i] = std::clamp(block_[i], -1.0f, 1.0f);
  ring_.Write(block_.data(), static_cast<std::size_t>(frames));
}

float Mixer::Gain(const Voice& voice) const {
  // At gain 0 Voice::Mix renders nothing but still advances the position.
  if (voice.mute_) return 0.0f;
  // The unchecked index relies on Voice::SetOutputGroup, which refuses a group outside the count
  // given to the voice.
  return voice.volume_ * group_volumes_[static_cast<std::size_t>(voice.output_group_)] *
         listener_volume_;
}

}  // namespace Engine
