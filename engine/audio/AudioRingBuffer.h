#pragma once
#include <atomic>
#include <cstddef>
#include <vector>

namespace Engine {

// Interleaved stereo frames passed from one producer thread (the game's mixer) to one consumer
// thread (the audio device) without locks.
class AudioRingBuffer {
 public:
  explicit AudioRingBuffer(std::size_t capacity_frames);

  // Producer side. Frames that do not fit are dropped; returns how many were stored.
  std::size_t Write(const float* frames, std::size_t count);
  // Consumer side. Fills `out` with up to `count` frames and zeros after them; returns how many
  // real frames were read.
  std::size_t Read(float* out, std::size_t count);

  std::size_t CapacityFrames() const { return capacity_; }

 private:
  std::vector<float> samples_;
  std::size_t capacity_;
  // Frames ever written and read; each side only writes its own counter.
  alignas(64) std::atomic<std::size_t> written_{0};
  alignas(64) std::atomic<std::size_t> read_{0};
};

}  // namespace Engine
