#pragma once
#include <cstdint>
#include <string>

namespace TOLM::ADS::Mediation {

// How one waterfall entry loads.
enum class LoadingNetMode : std::int32_t {
  Unknown = 0,
  Default = 1,
  // Only one request of this network at a time per ad type.
  SingleRequest = 2,
  // As SingleRequest; the network stays blocked for other entries while this one holds an ad.
  SingleCache = 3,
};

// One entry of the ads settings' provider list. The member names are the keys of the settings
// document.
struct MediationInfo {
  std::string net;
  std::string label;
  // The provider's arguments for this entry, parsed as data by the provider.
  std::string settings;
  std::int32_t lvl = 0;
  LoadingNetMode load_mode = LoadingNetMode::Unknown;
  // Comma-separated operating-system versions on which the entry is blocked.
  std::string blacklist_os;
};

}  // namespace TOLM::ADS::Mediation
