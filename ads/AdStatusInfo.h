#pragma once
#include <cstdint>
#include <string>

#include "ads/AdType.h"

namespace TOLM::ADS::Core {

// One ad slot's state as a manager reports it: a network's name, its state number, whether an
// ad is ready, the last error and the adapter's version text.
struct AdStatusInfo {
  AdType type = AdType::None;
  std::string name;
  std::int32_t state = 0;
  bool ready = false;
  std::string error;
  std::string version;
};

}  // namespace TOLM::ADS::Core
