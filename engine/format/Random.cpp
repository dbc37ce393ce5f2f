#include "engine/format/Random.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

using State = std::array<std::uint64_t, 4>;

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// splitmix64 never yields an all-zero xoshiro state, which would stay zero forever.
constexpr State SeededState(std::uint64_t seed) {
  State state{};
  for (std::uint64_t& word : state) word = SplitMix64(seed);
  return state;
}

State state = SeededState(0);

std::uint32_t Next32() {
  return static_cast<std::uint32_t>(Random::Next() >> 32);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  state = SeededState(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
  const std::uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = RotateLeft(state[3], 45);
  return result;
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
  constexpr float kTop = 16777215.0f;
  return static_cast<float>(Next() >> 40) / kTop;
}

float Random::Range(float min, float max) {
  const float t = Value();
  if (t == 1.0f) return max;
  // Rounding may step just past an end; the range is closed, so clamp back.
  return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Lemire's multiply-and-reject: unbiased, and rarely more than one draw.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t product = std::uint64_t{Next32()} * span;
  if (static_cast<std::uint32_t>(product) < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(product) < threshold)
      product = std::uint64_t{Next32()} * span;
  }
  return static_cast<int>(static_cast<std::int64_t>(min) +
                          static_cast<std::int64_t>(product >> 32));
}

}  // namespace Engine
