#pragma once
#include <memory>
#include <span>
#include <string>

#include "ads/AdType.h"
#include "ads/MediationInfo.h"

namespace TOLM::ADS::Mediation {

class AdAgent;

// What the hidden window asks of the active manager beyond IAdsManager.
class IAdsInternalManager {
 public:
  virtual ~IAdsInternalManager() = default;
  virtual std::string GetInfoLastActiveAd(Core::AdType type) = 0;
  virtual std::span<const std::shared_ptr<AdAgent>> GetAdMediationStatus(Core::AdType type) = 0;
  virtual std::span<const MediationInfo> GetAdMediationOrder(Core::AdType type) = 0;
};

}  // namespace TOLM::ADS::Mediation
