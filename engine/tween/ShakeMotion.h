#pragma once
#include <cstdint>

#include "engine/core/Vector3.h"

namespace Engine {

// A random back-and-forth around a point: `vibrato` waypoints per second, each roughly opposite
// the previous one, turned by up to `randomness` degrees, shrinking to nothing with `fade_out`.
// Waypoints are a pure function of the seed, so a shake replays identically and needs no storage.
struct ShakeMotion {
  Vector3 strength;
  int segments = 1;
  float randomness = 90;
  bool fade_out = true;
  std::uint64_t seed = 0;

  static ShakeMotion Make(float duration, Vector3 strength, int vibrato, float randomness,
                          bool fade_out, std::uint64_t seed);
  // Offset from the origin at `progress` (0..1); zero at both ends.
  Vector3 Offset(float progress) const;

 private:
  Vector3 Waypoint(int index) const;
};

}  // namespace Engine
