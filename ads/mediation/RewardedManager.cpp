#include "ads/mediation/RewardedManager.h"

#include "ads/AdsInterop.h"
#include "ads/mediation/MediationManager.h"

namespace TOLM::ADS::Core {

std::shared_ptr<RewardedManager> RewardedManager::Create(std::span<const std::int32_t> order,
                                                         std::span<const MediationInfo> providers,
                                                         AdBaseManager* previous) {
  std::shared_ptr<RewardedManager> manager(new RewardedManager());
  manager->Build(order, providers, previous);
  return manager;
}

void RewardedManager::OnFailedToLoad(AdAgent& agent) {
  AdBaseManager::OnFailedToLoad(agent);
  if (agent.index != active_index) return;
  active_index = -1;
  AdsInterop::RewardedClosed();
}

void RewardedManager::OnCompleted(AdAgent& agent) {
  if (agent.index != active_index) return;
  AdBaseManager::OnCompleted(agent);
  MediationManager::rewardedCompleted.Invoke();
}

void RewardedManager::OnClosed(AdAgent& agent) {
  AdBaseManager::OnClosed(agent);
  AdsInterop::RewardedClosed();
}

}  // namespace TOLM::ADS::Core
