/*
 * Draws an index by turning weights into cumulative shares and searching them for a uniform
 * number. RandomW rebuilds the table on each call, while PrecalculatedRandomW reuses one the
 * caller kept.
 */
#include "foundation/WeightedRandom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/format/Random.h"

namespace TOLM {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // Written as a negation so that a NaN total is rejected too.
  if (!(total > 0) || !std::isfinite(total)) return {};
  std::vector<float> lookups;
  lookups.reserve(weights.size());
  float sum = 0;
  for (const float weight : weights) {
    sum += weight;
    // Weights 1 and 3 give 0.25 and 1.
    lookups.push_back(sum / total);
  }
  return lookups;
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
  if (lookups.empty()) return -1;
  return BinarySearch(Engine::Random::Value(), lookups);
}

int WeightedRandom::RandomW(std::span<const float> weights) {
  return PrecalculatedRandomW(CalcLookups(weights));
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
  if (lookups.size() < 2) return 0;
  int low = 0;
  int high = static_cast<int>(lookups.size()) - 1;
  int probe = 0;
  while (low < high) {
    probe = (low + high) / 2;
    const float entry = lookups[static_cast<std::size_t>(probe)];
    if (entry < needle)
      low = probe + 1;
    else if (entry > needle)
      high = probe - 1;
    else
      return probe;
  }
  // The bounds crossed because the entry at probe, then equal to low, was above the needle: in
  // {0.25, 1}, 0.1 gives index 0.
  if (high != low) return probe;
  if (lookups[static_cast<std::size_t>(low)] >= needle) return low;
  // A table that ends below the needle still gives an index inside it.
  return std::min(low + 1, static_cast<int>(lookups.size()) - 1);
}

}  // namespace TOLM
