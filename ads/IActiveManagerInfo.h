#pragma once
#include <string>

#include "ads/AdType.h"

namespace TOLM::ADS::Core {

// What an active manager may tell the ads manager beyond IAdsManager: which entry showed last,
// and whether it should report status changes. A manager without it answers nothing.
class IActiveManagerInfo {
 public:
  virtual ~IActiveManagerInfo() = default;
  virtual std::string GetInfoLastActiveAd(AdType type) = 0;
  virtual void SetStatusListenerEnabled(bool enabled) = 0;
};

}  // namespace TOLM::ADS::Core
