#pragma once
#include <string_view>

namespace TOLM::ADS {

// The networks this system has code for. A settings document naming any other is not followed:
// downloaded data never selects code outside this list.
inline constexpr std::string_view kKnownNetworks[] = {"AdMob", "AppLovin", "IronSource",
                                                      "TOLMTarget", "Dummy"};
inline constexpr std::string_view kHouseNetwork = "TOLMTarget";
inline constexpr std::string_view kEndlessLabel = "Endless";

constexpr bool IsKnownNetwork(std::string_view network) {
  for (std::string_view known : kKnownNetworks)
    if (known == network) return true;
  return false;
}

}  // namespace TOLM::ADS
