#pragma once
#include <memory>
#include <string>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "ads/AdType.h"
#include "ads/CallbackList.h"
#include "ads/IAdsManager.h"
#include "foundation/SafeEvent.h"

namespace TOLM::ADS::Core {

// The one place through which the rest of the game talks to advertising: which ad types may
// run (persisted), the active manager, whether a full-screen advertisement is on screen, and
// the ad events.
class AdsInterop {
 public:
  static constexpr const char* kEnabledPrefs = "typesadsavailable";
  static constexpr const char* kLegacyPrefs = "AdmobDisabled";

  // Set once by the ads manager at start-up.
  static inline std::shared_ptr<IAdsManager> manager;

  // Set just before a show is asked for, so callbacks arriving during the show already see it.
  static inline bool interstitial_shown = false;
  static inline bool rewarded_shown = false;

  static inline CallbackList<bool> showBannerAd;
  static inline CallbackList<> hideBannerAd;
  static inline SafeEvent<AdPosition, AdSize> OnRefreshBannerAd;
  static inline SafeEvent<AdType, bool> adTypeEnabled;
  static inline CallbackList<> interstitialShown;
  static inline SafeEvent<> interstitialClosed;
  static inline CallbackList<> rewardedShown;
  static inline CallbackList<> rewardedCompleted;
  static inline SafeEvent<> rewardedClosed;

  static AdTypeFlags GetEnabledAdTypes();
  static void EnableAdTypes(AdTypeFlags types);
  static void RefreshAdTypesStatus();

  static bool ShowAd(AdType type, const std::string& network);
  static bool ShowBannerAd(const std::string& network);
  static bool ShowInterstitialAd(const std::string& network);
  static bool ShowRewarded(const std::string& network);
  static bool HideAd(AdType type);
  static void RefreshBannerAd(AdPosition position, AdSize size);

  // An interstitial or a rewarded ad closed, or was not shown after all.
  static void InterstitialClosed();
  static void RewardedCompleted();
  static void RewardedClosed();

  // An interstitial or a rewarded ad covers the screen.
  static bool IsFullScreenAdShown() { return interstitial_shown || rewarded_shown; }

  // The audio layer tells it from the stored master volume.
  static bool IsMutedAdSounds() { return isAdMuted; }
  static void SetMutedAdSounds(bool muted);

  static void OnShowBannerAd(CallbackList<bool>::Handler handler, bool subscribe = true) {
    Subscribe(showBannerAd, std::move(handler), subscribe);
  }
  static void OnHideBannerAd(CallbackList<>::Handler handler, bool subscribe = true) {
    Subscribe(hideBannerAd, std::move(handler), subscribe);
  }
  static void OnAdsEnabled(SafeEvent<AdType, bool>::Handler handler, bool subscribe = true) {
    Subscribe(adTypeEnabled, std::move(handler), subscribe);
  }
  static void OnInterstitialShown(CallbackList<>::Handler handler, bool subscribe = true) {
    Subscribe(interstitialShown, std::move(handler), subscribe);
  }
  static void OnRewardedShown(CallbackList<>::Handler handler, bool subscribe = true) {
    Subscribe(rewardedShown, std::move(handler), subscribe);
  }
  static void OnRewardedCompleted(CallbackList<>::Handler handler, bool subscribe = true) {
    Subscribe(rewardedCompleted, std::move(handler), subscribe);
  }
  static void OnInterstitialClosed(SafeEvent<>::Handler handler, bool subscribe = true) {
    Subscribe(interstitialClosed, std::move(handler), subscribe);
  }
  static void OnRewardedClosed(SafeEvent<>::Handler handler, bool subscribe = true) {
    Subscribe(rewardedClosed, std::move(handler), subscribe);
  }

  // Nothing shown, no manager and nobody listening; the switch is read again from the prefs.
  static void EndRun();

 private:
  static AdTypeFlags& EnabledAds();

  static inline bool isAdMuted = false;
  static inline bool enabled_read_ = false;
  static inline AdTypeFlags enabledAds = AdTypeFlags::Everything;

  template <class Event>
  static void Subscribe(Event& event, typename Event::Handler handler, bool subscribe) {
    if (subscribe)
      event += std::move(handler);
    else
      event -= handler;
  }
};

}  // namespace TOLM::ADS::Core
