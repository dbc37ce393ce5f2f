#pragma once
#include "ads/CallbackList.h"
#include "engine/runtime/RunState.h"
#include "foundation/OrderedViewsManager.h"
#include "foundation/SafeEvent.h"

namespace TOLM::ADS::Core {

// What the rest of the game may know about advertisements without depending on the ads code:
// whether a full-screen advertisement is on screen, and when it was shown and closed; and what
// it tells them (whether their sounds must be muted).
class AdsInterop {
 public:
  // Set just before a show is asked for, so callbacks arriving during the show already see it.
  static inline bool interstitial_shown = false;
  static inline bool rewarded_shown = false;

  // Raised after a show was accepted.
  static inline CallbackList<> interstitialShown;
  static inline CallbackList<> rewardedShown;
  static inline SafeEvent<> interstitialClosed;
  static inline SafeEvent<> rewardedClosed;

  static void OnInterstitialShown(CallbackList<>::Handler handler, bool subscribe = true) {
    Subscribe(interstitialShown, std::move(handler), subscribe);
  }
  static void OnRewardedShown(CallbackList<>::Handler handler, bool subscribe = true) {
    Subscribe(rewardedShown, std::move(handler), subscribe);
  }

  static void OnInterstitialClosed(SafeEvent<>::Handler handler, bool subscribe = true) {
    Subscribe(interstitialClosed, std::move(handler), subscribe);
  }
  static void OnRewardedClosed(SafeEvent<>::Handler handler, bool subscribe = true) {
    Subscribe(rewardedClosed, std::move(handler), subscribe);
  }

  // An interstitial closed or was not shown after all.
  static void InterstitialClosed() {
    interstitialClosed.Invoke();
    OrderedViewsManager::SetVisibility(true);
    interstitial_shown = false;
  }
  static void RewardedClosed() {
    rewardedClosed.Invoke();
    OrderedViewsManager::SetVisibility(true);
    rewarded_shown = false;
  }

  // Nothing shown and nobody listening.
  static void EndRun() {
    interstitial_shown = false;
    rewarded_shown = false;
    isAdMuted = false;
    interstitialShown.Clear();
    rewardedShown.Clear();
    interstitialClosed.Clear();
    rewardedClosed.Clear();
  }

  // An interstitial or a rewarded ad covers the screen.
  static bool IsFullScreenAdShown() { return interstitial_shown || rewarded_shown; }

  // The audio layer tells it from the stored master volume.
  static bool IsMutedAdSounds() { return isAdMuted; }
  static void SetMutedAdSounds(bool muted) { isAdMuted = muted; }

 private:
  static inline bool isAdMuted = false;

  template <class Event>
  static void Subscribe(Event& event, typename Event::Handler handler, bool subscribe) {
    if (subscribe)
      event += std::move(handler);
    else
      event -= handler;
  }
};

// Header-only state, so it registers from here: the one definition is made once per program.
inline const Engine::RunState::Registration kAdsInteropRunState{Engine::RunLayer::Ads, "AdsInterop",
                                                                &AdsInterop::EndRun};

}  // namespace TOLM::ADS::Core
