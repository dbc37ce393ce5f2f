/*
 * Reports the banner's pixel size and anchor to a derived component while it is enabled. Enabling
 * reports once and then subscribes to the ads facade; the events lead back to UpdateBannerPanel,
 * which reads the values afresh from AdsManager instead of using the event's arguments, and passes
 * them to BannerUpdated.
 */
#include "ads/BannerListener.h"

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"

namespace TOLM::ADS::Core {

void BannerListener::OnEnable() {
  UpdateBannerPanel();
  Listen(true);
}

void BannerListener::OnDisable() {
  Listen(false);
}

// Handlers are bound anew on each call, so unsubscribing relies on two binds of the same object
// and method comparing equal.
void BannerListener::Listen(bool subscribe) {
  using Enabled = SafeEvent<AdType, bool>::Handler;
  using Refresh = SafeEvent<AdPosition, AdSize>::Handler;
  AdsInterop::OnAdsEnabled(Enabled::Bind(this, &BannerListener::OnAdsEnabled), subscribe);
  AdsInterop::OnHideBannerAd(
      CallbackList<>::Handler::Bind(this, &BannerListener::UpdateBannerPanel), subscribe);
  AdsInterop::OnShowBannerAd(CallbackList<bool>::Handler::Bind(this, &BannerListener::OnShown),
                             subscribe);
  const Refresh refresh = Refresh::Bind(this, &BannerListener::OnRefresh);
  if (subscribe)
    AdsInterop::OnRefreshBannerAd += refresh;
  else
    AdsInterop::OnRefreshBannerAd -= refresh;
}

void BannerListener::UpdateBannerPanel() {
  BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerListener::OnAdsEnabled(AdType type, bool) {
  if (type == AdType::Small) UpdateBannerPanel();
}

Engine::Vector2 BannerListener::GetAnchor(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return {0.5f, 1};
    case AdPosition::Top_Left:
      return {0, 1};
    case AdPosition::Top_Right:
      return {1, 1};
    case AdPosition::Bottom_Centered:
      return {0.5f, 0};
    case AdPosition::Bottom_Right:
      return {1, 0};
    default:
      // Bottom_Left and Undefined both end here.
      return {0, 0};
  }
}

}  // namespace TOLM::ADS::Core
