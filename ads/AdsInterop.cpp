/*
 * Keeps the persisted switch for ad types, passes show and hide requests to the installed manager
 * and raises the events other code listens to. A full-screen show sets its flag, asks the manager,
 * then hides the ordered views and raises the shown event; the matching closed call raises its
 * event, brings the views back and clears the flag last. The switch is loaded from the prefs on
 * first use and pushed to the manager by RefreshAdTypesStatus.
 */
#include "ads/AdsInterop.h"

#include "engine/content/PrefsStore.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "foundation/NextFrameCall.h"
#include "foundation/OrderedViewsManager.h"

namespace TOLM::ADS::Core {
namespace {

const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "AdsInterop",
                                               &AdsInterop::EndRun};

// None is left out: its flag is 0, and the test (enabled & 0) == 0 would count it as enabled.
constexpr AdType kTypes[] = {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native};

void Store(AdTypeFlags flags) {
  Engine::PrefsStore::SetInt(AdsInterop::kEnabledPrefs, static_cast<int>(flags));
  // Left in place, the legacy key would turn a stored 15 back into Rewarded on the next load.
  Engine::PrefsStore::DeleteKey(AdsInterop::kLegacyPrefs);
  NextFrameCall::SavePrefs();
}

}  // namespace

AdTypeFlags& AdsInterop::EnabledAds() {
  if (enabled_read_) return enabledAds;
  enabled_read_ = true;
  // A missing key reads as 15, all four types on; the mask drops bits that belong to no type, so
  // 31 becomes 15.
  const int stored = Engine::PrefsStore::GetInt(kEnabledPrefs, 15);
  enabledAds = static_cast<AdTypeFlags>(stored & 15);
  // The old all-or-nothing switch meant "rewarded only" once ads were bought off.
  if (enabledAds == AdTypeFlags::Everything && Engine::PrefsStore::GetInt(kLegacyPrefs, 0) != 0) {
    enabledAds = AdTypeFlags::Rewarded;
    Store(enabledAds);
  }
  return enabledAds;
}

AdTypeFlags AdsInterop::GetEnabledAdTypes() {
  return EnabledAds();
}

void AdsInterop::EnableAdTypes(AdTypeFlags types) {
  // The comparison also loads the stored switch first, so a later lazy read can't overwrite the
  // new value.
  if (types != EnabledAds()) {
    enabledAds = types;
    Store(types);
  }
  RefreshAdTypesStatus();
}

void AdsInterop::RefreshAdTypesStatus() {
  if (!manager) {
    Engine::Log::Error("AdsInterop: Manager is null");
    return;
  }
  const AdTypeFlags enabled = EnabledAds();
  for (AdType type : kTypes) {
    const AdTypeFlags flag = FlagOf(type);
    const bool was = manager->IsEnabled(type);
    manager->SetEnabled(type, (enabled & flag) == flag);
    // Raised for a real change in the manager's own answer, so !was is the new state: true before
    // and false now sends false.
    if (adTypeEnabled && manager->IsEnabled(type) != was) adTypeEnabled.Invoke(type, !was);
  }
}

bool AdsInterop::ShowAd(AdType type, const std::string& network) {
  switch (type) {
    case AdType::Small:
      return ShowBannerAd(network);
    case AdType::Interstitial:
      return ShowInterstitialAd(network);
    case AdType::Rewarded:
      return ShowRewarded(network);
    default:
      return false;
  }
}

bool AdsInterop::ShowBannerAd(const std::string& network) {
  if (!manager || !manager->ShowAd(AdType::Small, network)) return false;
  showBannerAd.Invoke(false);
  return true;
}

bool AdsInterop::ShowInterstitialAd(const std::string& network) {
  if (!manager) return false;
  interstitial_shown = true;
  if (!manager->ShowAd(AdType::Interstitial, network)) {
    // A refused show takes the flag back, or IsFullScreenAdShown would stay true with no ad on
    // screen.
    interstitial_shown = false;
    return false;
  }
  OrderedViewsManager::SetVisibility(false);
  interstitialShown.Invoke();
  return true;
}

bool AdsInterop::ShowRewarded(const std::string& network) {
  if (!manager) return false;
  rewarded_shown = true;
  if (!manager->ShowAd(AdType::Rewarded, network)) {
    rewarded_shown = false;
    return false;
  }
  OrderedViewsManager::SetVisibility(false);
  rewardedShown.Invoke();
  return true;
}

bool AdsInterop::HideAd(AdType type) {
  if (!manager) return false;
  const bool hidden = manager->HideAd(type);
  if (hidden && type == AdType::Small) hideBannerAd.Invoke();
  return hidden;
}

void AdsInterop::RefreshBannerAd(AdPosition position, AdSize size) {
  OnRefreshBannerAd.Invoke(position, size);
}

void AdsInterop::InterstitialClosed() {
  // Handlers run while the flag is still set; AdsManager::CallRewardOnInterstitialClosed uses that
  // to tell a displayed ad from a refused one.
  interstitialClosed.Invoke();
  OrderedViewsManager::SetVisibility(true);
  interstitial_shown = false;
}

void AdsInterop::RewardedCompleted() {
  rewardedCompleted.Invoke();
}

void AdsInterop::RewardedClosed() {
  rewardedClosed.Invoke();
  OrderedViewsManager::SetVisibility(true);
  rewarded_shown = false;
}

void AdsInterop::SetMutedAdSounds(bool muted) {
  if (muted == isAdMuted) return;
  isAdMuted = muted;
  if (manager) manager->SetMutedAdSounds(muted);
}

void AdsInterop::EndRun() {
  manager.reset();
  interstitial_shown = false;
  rewarded_shown = false;
  isAdMuted = false;
  enabled_read_ = false;
  enabledAds = AdTypeFlags::Everything;
  showBannerAd.Clear();
  hideBannerAd.Clear();
  OnRefreshBannerAd.Clear();
  adTypeEnabled.Clear();
  interstitialShown.Clear();
  interstitialClosed.Clear();
  rewardedShown.Clear();
  rewardedCompleted.Clear();
  rewardedClosed.Clear();
}

}  // namespace TOLM::ADS::Core
