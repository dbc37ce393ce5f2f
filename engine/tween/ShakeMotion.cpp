/*
 * Produces a repeatable shake: Make fixes the segment count, Waypoint hashes the seed and index
 * into a point, and Offset interpolates between neighbouring points. No state is kept between
 * calls.
 */
#include "engine/tween/ShakeMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// In [-1, 1], from the top 24 bits.
float Signed(std::uint64_t bits) {
  // The shift leaves at most 2^24 - 1, so the quotient stays just under 2.
  return static_cast<float>(bits >> 40) / static_cast<float>(1 << 23) - 1;
}

}  // namespace

ShakeMotion ShakeMotion::Make(float duration, Vector3 strength, int vibrato, float randomness,
                              bool fade_out, std::uint64_t seed) {
  // Vibrato 10 over 0.5 seconds gives 5 segments.
  const auto segments =
      static_cast<int>(std::lround(static_cast<float>(std::max(1, vibrato)) * duration));
  return {strength, std::max(1, segments), randomness, fade_out, seed};
}

Vector3 ShakeMotion::Waypoint(int index) const {
  if (index <= 0 || index >= segments) return {};
  constexpr float kPi = std::numbers::pi_v<float>;
  const float amplitude =
      fade_out ? 1 - static_cast<float>(index) / static_cast<float>(segments) : 1;
  // Even keys draw the angle and odd keys the depth, so the two never share a hash input.
  const auto key = static_cast<std::uint64_t>(index) * 2;
  const float first = kPi * Signed(Mix(seed));
  const float turn = Signed(Mix(seed ^ key)) * randomness * kPi / 180;
  // Each index adds half a turn, so successive points swing to opposite sides, varied by up to
  // `randomness` degrees.
  const float angle = first + static_cast<float>(index) * kPi + turn;
  const float depth = Signed(Mix(seed ^ (key + 1)));
  return Vector3{std::cos(angle) * strength.x, std::sin(angle) * strength.y, depth * strength.z} *
         amplitude;
}

Vector3 ShakeMotion::Offset(float progress) const {
  const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
  // At progress 1 the cap keeps the last segment, with a fraction of 1.
  const int index = std::min(static_cast<int>(at), segments - 1);
  return Vector3::Lerp(Waypoint(index), Waypoint(index + 1), at - static_cast<float>(index));
}

}  // namespace Engine
