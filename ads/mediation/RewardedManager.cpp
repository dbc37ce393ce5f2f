/*
 * Adds the rewarded outcome to the base waterfall's callbacks by telling AdsManager first and
 * AdsInterop second. A close is also reported when the active slot fails, so a show that breaks
 * still ends for those waiting on it.
 */
#include "ads/mediation/RewardedManager.h"

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"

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
  // Failures of other slots end no show. The index is reset before the close calls, so they run
  // with no slot active.
  if (agent.index != active_index) return;
  active_index = -1;
  AdsManager::RewardedClosed();
  AdsInterop::RewardedClosed();
}

void RewardedManager::OnCompleted(AdAgent& agent) {
  if (agent.index != active_index) return;
  AdBaseManager::OnCompleted(agent);
  AdsManager::RewardedComplete();
  AdsInterop::RewardedCompleted();
}

void RewardedManager::OnClosed(AdAgent& agent) {
  AdBaseManager::OnClosed(agent);
  AdsManager::RewardedClosed();
  AdsInterop::RewardedClosed();
}

}  // namespace TOLM::ADS::Core
