#pragma once
#include <cstdint>

namespace Engine {

// The engine's one random source. The generator (xoshiro256** seeded through splitmix64) and
// every mapping to ranges are our own, so a seed gives the same sequence on every platform and
// standard library. Unseeded it behaves as after Seed(0). Main thread only.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  // In [0, 1], both ends included.
  static float Value();
  // In [min, max], both ends included; min > max gives a value in [max, min].
  static float Range(float min, float max);
  // In [min, max), uniform without bias; min when max <= min.
  static int Range(int min, int max);
  // All 64 bits random.
  static std::uint64_t Next();
};

}  // namespace Engine
