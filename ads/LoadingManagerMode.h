#pragma once
#include <cstdint>

namespace TOLM::ADS {

// Request pacing of the waterfalls; stored in the ads settings (255 = undefined).
enum class LoadingManagerMode : std::uint8_t {
  FastestRequests = 0,
  FastRequests = 1,
  Optimal = 2,
  HighePerformance = 3,
  HighestPerformance = 4,
};

}  // namespace TOLM::ADS
