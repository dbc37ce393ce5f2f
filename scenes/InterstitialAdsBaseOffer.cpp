#include "scenes/InterstitialAdsBaseOffer.h"

#include "ads/AdsManager.h"

namespace TOLM::SceneManagement {

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current, const std::string&) {
  if (!CanBeShown(current)) return OfferReply::Skipped;
  if (AdsManager::ShowInterstitial(IsForceShow(current))) OnShow(current);
  return OfferReply::ShowWithAds;
}

}  // namespace TOLM::SceneManagement
