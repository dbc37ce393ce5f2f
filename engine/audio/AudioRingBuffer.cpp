/*
 * A ring of stereo frames for one writing and one reading thread. The counters are not wrapped to
 * the capacity, only reduced modulo it for indexing, so their difference is the fill level and a
 * full ring differs from an empty one. Each side copies samples first and then publishes its
 * counter with release; the other side's acquire load orders that copy before its own use of the
 * same slots.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::size_t kChannels = 2;

// Calls copy(ring_sample, outside_sample, samples) for the one or two runs that `count` frames
// from ring frame `start` occupy.
template <class Copy>
void ForEachRun(std::size_t start, std::size_t count, std::size_t capacity, Copy copy) {
  // With capacity 8, start 6 and count 5, the runs are 2 frames from ring frame 6 and 3 from ring
  // frame 0; without a wrap the second is empty.
  const std::size_t first = std::min(count, capacity - start);
  copy(start * kChannels, 0, first * kChannels);
  copy(0, first * kChannels, (count - first) * kChannels);
}

}  // namespace

AudioRingBuffer::AudioRingBuffer(std::size_t capacity_frames)
    : samples_(capacity_frames * kChannels), capacity_(capacity_frames) {
  // A zero capacity would make the modulo in Write and Read divide by zero.
  if (capacity_frames == 0) throw std::invalid_argument("AudioRingBuffer: capacity must be > 0");
}

std::size_t AudioRingBuffer::Write(const float* frames, std::size_t count) {
  const std::size_t written = written_.load(std::memory_order_relaxed);
  const std::size_t free = capacity_ - (written - read_.load(std::memory_order_acquire));
  count = std::min(count, free);
  ForEachRun(written % capacity_, count, capacity_, [&](auto ring, auto outside, auto samples) {
    std::copy_n(frames + outside, samples, samples_.data() + ring);
  });
  written_.store(written + count, std::memory_order_release);
  return count;
}

std::size_t AudioRingBuffer::Read(float* out, std::size_t count) {
  const std::size_t read = read_.load(std::memory_order_relaxed);
  const std::size_t available = written_.load(std::memory_order_acquire) - read;
  const std::size_t taken = std::min(count, available);
  ForEachRun(read % capacity_, taken, capacity_, [&](auto ring, auto outside, auto samples) {
    std::copy_n(samples_.data() + ring, samples, out + outside);
  });
  std::fill(out + taken * kChannels, out + count * kChannels, 0.0f);
  read_.store(read + taken, std::memory_order_release);
  return taken;
}

}  // namespace Engine
