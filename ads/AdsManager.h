#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "ads/AdStatusInfo.h"
#include "ads/AdType.h"
#include "ads/IAdsManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vector2.h"
#include "foundation/SafeEvent.h"

namespace TOLM::ADS::Core {
class SmallBannerAdLifecycle;
}

namespace TOLM {

// The game-facing ads manager: installs the active manager at start-up, paces interstitials by
// the settings' delay in real time, runs the rewarded flows with their callbacks once each, and
// reports every show request to analytics.
class AdsManager {
 public:
  using AdType = ADS::Core::AdType;
  using AdTypeFlags = ADS::Core::AdTypeFlags;
  using Callback = Engine::Delegate<void()>;
  using ManagerFactory = std::function<std::shared_ptr<ADS::Core::IAdsManager>()>;

  static constexpr const char* kTag = "Ads ► ";

  // The active manager's makers, registered by the game's set-up: the mediation for every
  // platform but Android, the native SDK bridge for Android. Without one, a stand-in answers
  // "not ready" to everything.
  static void SetMediationFactory(ManagerFactory factory);
  static void SetNativeFactory(ManagerFactory factory);

  // Start-up after the start scene; also queued when the first consent is given.
  static void ForceInitialize();

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  static bool IsAdsEnabled();
  static bool IsAdsEnabled(AdTypeFlags types);
  static void SetAdsEnabled(bool enabled);
  static void EnableAdTypes(AdTypeFlags types);
  static void DisableAdTypes(AdTypeFlags types);
  static bool IsAdsProcessing(AdType type);

  static float GetInterDelayLeft();
  static bool IsInterDelayPassed() { return GetInterDelayLeft() < 0.1f; }
  static void ResetLastInterstitialTime();
  static void SetInterDelayDone();
  static bool ShowInterstitial(bool ignore_delay = false);
  static bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
  static bool IsDisplayedInterstitial();

  static bool ShowRewardedVideoAd(bool not_used = false);
  static bool TryShowRewardedVideoAd(Callback successful, Callback fail, bool successOnDisabled,
                                     bool not_used = false);
  static bool ShowRewardedElseInterAd(Callback successful, Callback fail, bool successOnDisabled);
  static void RewardedComplete();
  static void RewardedClosed();
  static bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }
  static bool IsDisplayedRewardedVideo();
  static bool IsRewardedDelayPassed() { return true; }
  static float GetRewardedDelayLeft() { return 0; }

  static bool Show(AdType type, const std::string& network);
  static bool IsAdReady(AdType type);
  static std::string GetInfoLastActiveAd(AdType type);
  // Slot status changes of the active manager; the first subscriber switches its reports on.
  static void OnStatusChanged(Engine::Delegate<void(const ADS::Core::AdStatusInfo&)> handler,
                              bool subscribe = true);
  static void ChangeAdStatus(const ADS::Core::AdStatusInfo& status);
  static bool HasStatusHandlers() { return static_cast<bool>(status_changed_); }

  // Banner, through the registered small-banner lifecycle.
  static ADS::Core::SmallBannerAdLifecycle* smallBannerLifecycle();
  // Owns the lifecycle and registers it (the game's replaces the default one).
  static void SetSmallBannerLifecycle(std::unique_ptr<ADS::Core::SmallBannerAdLifecycle> lifecycle);
  static bool GetBannerVisible();
  static ADS::Core::AdPosition GetAdPos();
  static ADS::Core::AdSize GetAdSize();
  static Engine::Vector2 GetBannerSizeInPX();
  static void HideSmallBanner();
  static void ShowSmallBanner(ADS::Core::AdPosition position);
  static void RefreshSmallBannerForCurrentScene();
  static void RefreshSmallBanner(ADS::Core::AdPosition position, ADS::Core::AdSize size);

  // The run's counts, for the report.
  static int InterstitialsShown() { return interstitials_shown_; }
  static int RewardedShown() { return rewarded_shown_; }
  // The active manager's type name, or "none".
  static std::string ManagerName();

  static void EndRun();

 private:
  static void AdInterstitialAnanlyticsCall(bool allowed);
  static void AdRewardedAnanlyticsCall();
  static void SendAdShows(const char* ad, const std::string& valid, double& last_time, AdType type);
  static void CallRewardOnInterstitialClosed();
  static void AddRewardCallbacks(const Callback& successful, const Callback& fail);
  static bool ShowCounted(AdType type, const std::string& network);
  static void EnsureBannerLifecycle();

  static inline ManagerFactory mediation_factory_;
  static inline ManagerFactory native_factory_;
  static inline double last_interstitial_time_ = 0;
  static inline double last_interstitial_allowed_ = 0;
  static inline double last_rewarded_allowed_ = 0;
  static inline SafeEvent<> on_rewarded_successful_;
  static inline SafeEvent<> on_rewarded_fail_;
  static inline SafeEvent<const ADS::Core::AdStatusInfo&> status_changed_;
  static inline int interstitials_shown_ = 0;
  static inline int rewarded_shown_ = 0;
};

// Kept for old callers: every first argument is ignored.
class ManagerGoogle : public AdsManager {
 public:
  static bool IsAdmobEnabled() { return IsAdsEnabled(); }
  static void HideSmallBanner(bool) { AdsManager::HideSmallBanner(); }
  static void ShowSmallBanner(bool, ADS::Core::AdPosition position) {
    AdsManager::ShowSmallBanner(position);
  }
  static bool ShowInterstitial(bool, bool ignore_delay) {
    return AdsManager::ShowInterstitial(ignore_delay);
  }
  static void ShowFullscreenBanner(bool, bool ignore_delay) {
    AdsManager::ShowInterstitial(ignore_delay);
  }
  static bool ShowRewardedVideoAd(bool, bool) { return AdsManager::ShowRewardedVideoAd(false); }
};

}  // namespace TOLM
