#pragma once
#include <span>
#include <vector>

namespace TOLM {

// Random choice of an index in proportion to its weight.
class WeightedRandom {
 public:
  // Entry i: the sum of weights 0..i over the sum of all. Empty when the weights sum to nothing
  // positive, since no choice can follow them.
  static std::vector<float> CalcLookups(std::span<const float> weights);
  // An index drawn with a uniform number in [0, 1]; -1 for an empty table.
  static int PrecalculatedRandomW(std::span<const float> lookups);
  static int RandomW(std::span<const float> weights);
  // The index whose cumulative range holds the needle.
  static int BinarySearch(float needle, std::span<const float> lookups);
};

}  // namespace TOLM
