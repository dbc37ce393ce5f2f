/*
 * Connects the banner lifecycle to the ads facade, turning show, hide and move into AdsInterop
 * calls. Being enabled depends on being the registered instance, so a lifecycle that was replaced
 * can no longer show the banner.
 */
#include "ads/SmallBannerAdLifecycle.h"

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "foundation/ServiceFade.h"

namespace TOLM::ADS::Core {

SmallBannerAdLifecycle::SmallBannerAdLifecycle()
    : BaseBannerLifecycle(AdsSettings::GetDefaultBannerSize()) {}

SmallBannerAdLifecycle::~SmallBannerAdLifecycle() {
  // A lifecycle that was already replaced must not clear its successor's registration.
  if (BannerLifecycleRegistry::smallBannerLifecycle() == this)
    BannerLifecycleRegistry::Register(nullptr);
}

void SmallBannerAdLifecycle::Register() {
  // The previous lifecycle stops receiving fades, or both would react to the same scene switch.
  if (SmallBannerAdLifecycle* previous = BannerLifecycleRegistry::smallBannerLifecycle();
      previous && previous != this)
    ServiceFade::RemoveReceiver(previous);
  BannerLifecycleRegistry::Register(this);
  ServiceFade::AddReceiver(this);
  AdsManager::Log(KindName() + " with system linked");
}

bool SmallBannerAdLifecycle::Refresh(AdPosition position, AdSize size) {
  // Replaced before the comparison, so asking for a smart size while the standard one is set
  // counts as no change and the facade is not called.
  if (size == AdSize::Smart_banner()) size = AdSize::Standard_banner_320x50();
  if (!BaseBannerLifecycle::Refresh(position, size)) return false;
  AdsInterop::RefreshBannerAd(position, size);
  return true;
}

bool SmallBannerAdLifecycle::InternalShow() {
  return AdsInterop::ShowAd(AdType::Small, "");
}

void SmallBannerAdLifecycle::InternalHide() {
  AdsInterop::HideAd(AdType::Small);
}

bool SmallBannerAdLifecycle::IsInternalEnabled() const {
  return BannerLifecycleRegistry::smallBannerLifecycle() == this &&
         AdsManager::IsAdsProcessing(AdType::Small);
}

}  // namespace TOLM::ADS::Core
