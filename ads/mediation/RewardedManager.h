/*
 * Declares the rewarded type's manager, which reuses the base waterfall and changes its request
 * pacing and the callbacks that report a reward or the end of a show.
 */
#pragma once
#include "ads/mediation/AdBaseManager.h"

namespace TOLM::ADS::Core {

// The rewarded waterfall: slower pacing, and the reward once per show.
class RewardedManager final : public AdBaseManager {
 public:
  static std::shared_ptr<RewardedManager> Create(std::span<const std::int32_t> order,
                                                 std::span<const MediationInfo> providers,
                                                 AdBaseManager* previous);
  // Half as long again as the base: 10 becomes 15.
  float GetRequestInterval() const override { return AdBaseManager::GetRequestInterval() * 1.5f; }
  void OnFailedToLoad(AdAgent& agent) override;
  void OnCompleted(AdAgent& agent) override;
  void OnClosed(AdAgent& agent) override;

 private:
  RewardedManager() : AdBaseManager(AdType::Rewarded) {}
};

}  // namespace TOLM::ADS::Core
