/*
 * Uses the scene being left to decide whether to request an interstitial, and replies ShowWithAds
 * after the request even if no ad appeared.
 */
#include "scenes/InterstitialAdsBaseOffer.h"

#include "ads/AdsManager.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current) {
  const std::set<std::string>& scenes = ScenesList();
  if (scenes.contains(current)) return false;
  // Listing none_scene therefore also blocks the ad when leaving zero_scene.
  return !(current == SceneLoaderBase::zero_scene && scenes.contains(SceneLoaderBase::none_scene));
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current, const std::string&) {
  if (!CanBeShown(current)) return OfferReply::Skipped;
  if (AdsManager::ShowInterstitial(IsForceShow(current))) OnShow(current);
  return OfferReply::ShowWithAds;
}

}  // namespace TOLM::SceneManagement
