#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioRingBuffer.h"
#include "engine/audio/Voice.h"

namespace Engine {

struct MixerSettings {
  int sample_rate = 48000;
  int voice_count = 64;
  int group_count = 8;
  // Stereo frames the device side can lag behind; about 0.17 s at 48 kHz.
  int ring_frames = 8192;
  // Largest run mixed in one pass; longer Mix() calls are split, so nothing is allocated.
  int block_frames = 1024;
};

// Our float mixer: a fixed pool of voices, the master listener and per-group volumes. The main
// thread calls Mix() once per game frame, which advances every voice on the game clock and
// queues the result; the audio device thread drains it with Read(). Headless runs never read,
// so the queue fills and further output is dropped while positions keep advancing.
class Mixer {
 public:
  explicit Mixer(const MixerSettings& settings = {});
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int SampleRate() const { return sample_rate_; }
  int GroupCount() const { return static_cast<int>(group_volumes_.size()); }

  // A free voice in its default state, or nullptr (with an error logged) when all are taken.
  Voice* Acquire();
  // Stops the voice and returns it to the pool; throws std::invalid_argument for a voice that
  // is not an acquired voice of this mixer.
  void Release(Voice* voice);

  // Clamped to 0..1.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listener_volume_; }
  // Holds every voice except those that ignore the listener's pause.
  void SetListenerPaused(bool paused) { listener_paused_ = paused; }
  bool IsListenerPaused() const { return listener_paused_; }
  // Clamped to 0..1; both throw std::out_of_range for an unknown group.
  void SetGroupVolume(int group, float volume);
  float GroupVolume(int group) const;

  // Main thread.
  void Mix(int frames);
  // Audio thread: interleaved stereo, zeros where the game has not mixed enough yet.
  std::size_t Read(float* out, std::size_t frames) { return ring_.Read(out, frames); }

 private:
  void MixBlock(int frames);
  float Gain(const Voice& voice) const;

  int sample_rate_;
  std::vector<Voice> voices_;
  std::vector<float> group_volumes_;
  std::vector<float> block_;
  AudioRingBuffer ring_;
  float listener_volume_ = 1.0f;
  bool listener_paused_ = false;
};

}  // namespace Engine
