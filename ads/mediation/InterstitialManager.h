#pragma once
#include "ads/mediation/AdBaseManager.h"

namespace TOLM::ADS::Core {

// The interstitial waterfall: tells the facade when its ad closes or fails on screen.
class InterstitialManager final : public AdBaseManager {
 public:
  static std::shared_ptr<InterstitialManager> Create(std::span<const std::int32_t> order,
                                                     std::span<const MediationInfo> providers,
                                                     AdBaseManager* previous);
  void OnFailedToLoad(AdAgent& agent) override;
  void OnClosed(AdAgent& agent) override;

 private:
  InterstitialManager() : AdBaseManager(AdType::Interstitial) {}
};

}  // namespace TOLM::ADS::Core
