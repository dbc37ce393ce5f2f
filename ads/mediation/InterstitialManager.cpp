/*
 * Adds facade reports to the base waterfall: the base handles each event first, then AdsInterop
 * learns that the interstitial is over.
 */
#include "ads/mediation/InterstitialManager.h"

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"

namespace TOLM::ADS::Core {

std::shared_ptr<InterstitialManager> InterstitialManager::Create(
    std::span<const std::int32_t> order, std::span<const MediationInfo> providers,
    AdBaseManager* previous) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<InterstitialManager> manager(new InterstitialManager());
  manager->Build(order, providers, previous);
  return manager;
}

void InterstitialManager::OnFailedToLoad(AdAgent& agent) {
  AdBaseManager::OnFailedToLoad(agent);
  // Other slots may fail while loading in the background; only the active one's failure ends the
  // show.
  if (agent.index != active_index) return;
  active_index = -1;
  AdsInterop::InterstitialClosed();
}

void InterstitialManager::OnClosed(AdAgent& agent) {
  AdBaseManager::OnClosed(agent);
  if (AdsInterop::interstitial_shown) AdsManager::ResetLastInterstitialTime();
  AdsInterop::InterstitialClosed();
}

}  // namespace TOLM::ADS::Core
