#pragma once
#include <memory>

#include "ads/MediationInfo.h"
#include "ads/mediation/IAdProviderListener.h"

namespace TOLM::ADS::Mediation {

class AdAgent;
class AdBannerAgent;

// One provider network. Every call may throw; the mediation catches and logs it.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;
  // Called once per entry of this network, before initialisation and on new settings.
  virtual void PrepareSettings(const MediationInfo& info) = 0;
  // Must end with listener.OnInitialized (any thread); the wrapper gives up after a time-out.
  virtual void InitMain(IAdProviderListener& listener) = 0;
  // A slot for the entry, or none when the type is not served.
  virtual std::shared_ptr<AdBannerAgent> InitBanner(const MediationInfo& info) = 0;
  virtual std::shared_ptr<AdAgent> InitInterstitial(const MediationInfo& info) = 0;
  virtual std::shared_ptr<AdAgent> InitRewarded(const MediationInfo& info) = 0;
};

}  // namespace TOLM::ADS::Mediation
