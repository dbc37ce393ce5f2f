#pragma once
#include <cstdint>

namespace TOLM::ADS::Core {

// Where a banner is wanted. Undefined: no position given.
enum class AdPosition : std::int32_t {
  Top_Centered = 0,
  Top_Left = 1,
  Top_Right = 2,
  Bottom_Centered = 3,
  Bottom_Left = 4,
  Bottom_Right = 5,
  Undefined = 9,
};

}  // namespace TOLM::ADS::Core
