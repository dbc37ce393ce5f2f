/*
 * Decides when ads may run and turns the outcome into callbacks, counts and analytics.
 * ForceInitialize builds the platform's manager and installs it in AdsInterop, through which show
 * requests then go. An interstitial or rewarded request is reported first, then checked against
 * the full-screen flags and, for paced interstitials, the delay; many refusals queue a closed
 * event so that waiting code still moves on. Reward callbacks wait in two static lists that the
 * completed and closed handlers empty. Banner calls go to whichever lifecycle is registered.
 */
#include "ads/AdsManager.h"

#include <cmath>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsSettings.h"
#include "ads/IActiveManagerInfo.h"
#include "ads/NotReadyAdsManager.h"
#include "ads/SmallBannerAdLifecycle.h"
#include "engine/format/NumberText.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Network.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/AwakeStatic.h"
#include "foundation/LogException.h"
#include "foundation/NativeUtils.h"
#include "foundation/NextFrameCall.h"
#include "foundation/TypeName.h"
#include "services/AnalyticsManager.h"

namespace TOLM {

using ADS::AdsSettings;
using ADS::Core::AdPosition;
using ADS::Core::AdsInterop;
using ADS::Core::AdSize;

namespace {

const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "AdsManager",
                                               &AdsManager::EndRun};

// Owned here; the registry points at whichever registered last.
std::unique_ptr<ADS::Core::SmallBannerAdLifecycle> g_lifecycle;

double RealNow() {
  return Engine::Time::RealtimeSinceStartup();
}

// Null when no manager is installed and also when the manager doesn't implement this optional
// interface, so callers need one check.
ADS::Core::IActiveManagerInfo* ActiveInfo() {
  return dynamic_cast<ADS::Core::IActiveManagerInfo*>(AdsInterop::manager.get());
}

}  // namespace

// --- start-up and logging ---------------------------------------------------------------------

void AdsManager::SetMediationFactory(ManagerFactory factory) {
  mediation_factory_ = std::move(factory);
}

void AdsManager::SetNativeFactory(ManagerFactory factory) {
  native_factory_ = std::move(factory);
}

// Can be called again: with a manager installed, or while consent is awaited, it stops once the
// banner lifecycle is in place, so banner calls have a target before a manager exists.
void AdsManager::ForceInitialize() {
  AwakeStatic::Done(typeid(AdsManager));
  EnsureBannerLifecycle();
  if (AdsInterop::manager || AdsSettings::IsWaitConsentToInitialize()) return;
  const bool android = Engine::Application::Platform() == Engine::RuntimePlatform::Android;
  const ManagerFactory& factory = android ? native_factory_ : mediation_factory_;
  std::shared_ptr<ADS::Core::IAdsManager> manager;
  try {
    if (factory) manager = factory();
  } catch (...) {
    LogException(std::current_exception(), std::string(kTag) + "ForceInitialize");
  }
  if (!manager) {
    Log("No ads manager is registered for this platform; ads are never ready");
    manager = std::make_shared<ADS::Core::NotReadyAdsManager>();
  }
  // Installed before the next steps because ManagerName and RefreshAdTypesStatus both read
  // AdsInterop::manager; the refresh then hands over the stored switch.
  AdsInterop::manager = std::move(manager);
  Log("Initialized with " + ManagerName());
  AdsInterop::RefreshAdTypesStatus();
  // Handlers added before start-up found no manager to switch on in OnStatusChanged, so their
  // reports are turned on here.
  if (status_changed_)
    if (auto* info = ActiveInfo()) info->SetStatusListenerEnabled(true);
}

std::string AdsManager::ManagerName() {
  const ADS::Core::IAdsManager* manager = AdsInterop::manager.get();
  return manager ? ShortTypeName(typeid(*manager)) : "none";
}

void AdsManager::Log(const std::string& message) {
  if (AdsSettings::settings().debugMode) Engine::Log::Info(kTag + message);
}

void AdsManager::LogWarning(const std::string& message) {
  Engine::Log::Warning(kTag + message);
}

void AdsManager::LogError(const std::string& message) {
  Engine::Log::Error(kTag + message);
}

// --- the switch ------------------------------------------------------------------------------

bool AdsManager::IsAdsEnabled() {
  // Rewarded alone counts as off, because that is what SetAdsEnabled(false) leaves. So 4 gives
  // false, while 5 (Small and Rewarded) gives true.
  const AdTypeFlags flags = AdsInterop::GetEnabledAdTypes();
  return flags != AdTypeFlags::None && flags != AdTypeFlags::Rewarded;
}

bool AdsManager::IsAdsEnabled(AdTypeFlags types) {
  // Every requested flag must be on: with 4 stored, asking for 6 gives 4 & 6 = 4, which is not 6,
  // so false. Asking for None gives true.
  return (AdsInterop::GetEnabledAdTypes() & types) == types;
}

void AdsManager::SetAdsEnabled(bool enabled) {
  AdsInterop::EnableAdTypes(enabled ? AdTypeFlags::Everything : AdTypeFlags::Rewarded);
}

void AdsManager::EnableAdTypes(AdTypeFlags types) {
  AdsInterop::EnableAdTypes(AdsInterop::GetEnabledAdTypes() | types);
}

void AdsManager::DisableAdTypes(AdTypeFlags types) {
  const auto kept = static_cast<std::int32_t>(AdsInterop::GetEnabledAdTypes()) &
                    ~static_cast<std::int32_t>(types);
  AdsInterop::EnableAdTypes(static_cast<AdTypeFlags>(kept));
}

bool AdsManager::IsAdsProcessing(AdType type) {
  return AdsInterop::manager && AdsInterop::manager->IsEnabled(type);
}

// --- interstitials ---------------------------------------------------------------------------

float AdsManager::GetInterDelayLeft() {
  const float interval = AdsSettings::GetInterstitialInterval();
  if (interval <= 0) return 0;
  // With an interval of 60 and the last mark at 100, time 130 leaves 30 and time 170 gives -10,
  // raised to 0. The mark starts at 0, so the first wait runs from start-up.
  return std::max(0.0f, interval - static_cast<float>(RealNow() - last_interstitial_time_));
}

void AdsManager::ResetLastInterstitialTime() {
  last_interstitial_time_ = RealNow();
  Log("Reset delay for next show Interstitial");
}

void AdsManager::SetInterDelayDone() {
  // Moves the mark back a whole interval: with 60 and a clock at 5, 60 - (5 + 60) = -5, so nothing
  // is left. A mark of zero would still leave 55 to wait. This holds while the interval setting
  // stays the same.
  last_interstitial_time_ = -AdsSettings::GetInterstitialInterval();
  Log("Clear delay for next show Interstitial");
}

bool AdsManager::IsDisplayedInterstitial() {
  return AdsInterop::interstitial_shown;
}

bool AdsManager::ShowCounted(AdType type, const std::string& network) {
  if (!AdsInterop::ShowAd(type, network)) return false;
  if (type == AdType::Interstitial) ++interstitials_shown_;
  if (type == AdType::Rewarded) ++rewarded_shown_;
  return true;
}

bool AdsManager::ShowInterstitial(bool ignore_delay) {
  const float left = ignore_delay ? 0 : GetInterDelayLeft();
  // Reported before the show, since a successful one sets the full-screen flag and the report
  // would then say "already". Waits under 0.1 count as over, the same limit as in
  // IsInterDelayPassed.
  AdInterstitialAnanlyticsCall(left < 0.1f);
  // Whatever the delay: a closed event queued now would end the ad on screen.
  if (AdsInterop::interstitial_shown) {
    LogError("Interstitial ad already displayed");
    return true;
  }
  if (left >= 0.1f)
    Log("It not time to show interstitial, wait " + Engine::NumberText::Format(left) +
        " seconds left");
  else if (AdsInterop::rewarded_shown)
    LogError("Rewarded ad already displayed");
  else if (ShowCounted(AdType::Interstitial, ""))
    return true;
  // The delay, a rewarded ad on screen and a refusal by the manager all end here: listeners get a
  // closed event though no interstitial was displayed.
  NextFrameCall::Add(&AdsInterop::InterstitialClosed);
  return false;
}

// --- rewarded --------------------------------------------------------------------------------

bool AdsManager::IsDisplayedRewardedVideo() {
  return AdsInterop::rewarded_shown;
}

void AdsManager::AddRewardCallbacks(const Callback& successful, const Callback& fail) {
  if (successful) on_rewarded_successful_ += successful;
  if (fail) on_rewarded_fail_ += fail;
}

bool AdsManager::ShowRewardedVideoAd(bool) {
  AdRewardedAnanlyticsCall();
  // No closed event is queued on this path: it would clear rewarded_shown and report an end for
  // the ad that is still displayed.
  if (AdsInterop::rewarded_shown) {
    Engine::Log::Error("Rewarded video ad already displayed");
    return false;
  }
  if (AdsInterop::interstitial_shown)
    LogError("Interstitial video ad already displayed, and Rewarded skipped.");
  else if (ShowCounted(AdType::Rewarded, ""))
    return true;
  NextFrameCall::Add(&AdsInterop::RewardedClosed);
  return false;
}

// The switch is off altogether: the reward is granted without an advertisement.
static bool RewardWithoutAds(bool successOnDisabled) {
  // Among the switch values, None alone passes: 4 fails the first test, since Rewarded is on, and
  // 1 fails the second, since IsAdsEnabled() sees Small.
  return successOnDisabled && !AdsManager::IsAdsEnabled(AdsManager::AdTypeFlags::Rewarded) &&
         !AdsManager::IsAdsEnabled();
}

bool AdsManager::TryShowRewardedVideoAd(Callback successful, Callback fail, bool successOnDisabled,
                                        bool) {
  // A true result means the callbacks were taken or the reward granted; on false neither was
  // stored or called, so the caller has to handle the refusal itself.
  AdRewardedAnanlyticsCall();
  if (AdsInterop::rewarded_shown) {
    LogError("Rewarded video ad already displayed, subscribed to current shown.");
    AddRewardCallbacks(successful, fail);
    return true;
  }
  bool result = false;
  if (RewardWithoutAds(successOnDisabled)) {
    Log("Reward granted without an advertisement: ads are switched off");
    // Queued directly instead of through on_rewarded_successful_, so RewardedComplete has no
    // stored copy to run a second time. The flow then falls through to queue RewardedClosed as
    // well.
    if (successful) NextFrameCall::Add(successful);
    NextFrameCall::Add(&AdsInterop::RewardedCompleted);
    result = true;
  } else if (AdsInterop::interstitial_shown) {
    LogError("Interstitial video ad already displayed, and Rewarded skipped.");
  } else if (ShowCounted(AdType::Rewarded, "")) {
    AddRewardCallbacks(successful, fail);
    return true;
  }
  NextFrameCall::Add(&AdsInterop::RewardedClosed);
  return result;
}

// Tries a rewarded ad, then an interstitial in its place, whose closing pays the reward. An
// interstitial already on screen serves the same way. The interstitial delay is not consulted.
bool AdsManager::ShowRewardedElseInterAd(Callback successful, Callback fail,
                                         bool successOnDisabled) {
  AdRewardedAnanlyticsCall();
  if (AdsInterop::rewarded_shown) {
    Log("Rewarded video ad already displayed, subscribed to current shown.");
    AddRewardCallbacks(successful, fail);
    return true;
  }
  if (!AdsInterop::interstitial_shown) {
    if (RewardWithoutAds(successOnDisabled)) {
      Log("Reward granted without an advertisement: ads are switched off");
      if (successful) NextFrameCall::Add(successful);
      NextFrameCall::Add(&AdsInterop::RewardedCompleted);
      NextFrameCall::Add(&AdsInterop::RewardedClosed);
      NextFrameCall::Add(&AdsInterop::InterstitialClosed);
      return true;
    }
    if (ShowCounted(AdType::Rewarded, "")) {
      AddRewardCallbacks(successful, fail);
      return true;
    }
    if (!ShowCounted(AdType::Interstitial, "")) {
      // Neither ad could be shown: both closed events are queued, while fail runs at once, before
      // this method returns, and is not stored for them to repeat.
      NextFrameCall::Add(&AdsInterop::RewardedClosed);
      NextFrameCall::Add(&AdsInterop::InterstitialClosed);
      if (fail) fail();
      return false;
    }
  } else {
    Log("Interstitial ad already displayed, subscribed to current shown.");
  }
  AddRewardCallbacks(successful, fail);
  // One-shot subscription: the handler removes itself when it runs, so later interstitials don't
  // pay rewards.
  AdsInterop::OnInterstitialClosed(&CallRewardOnInterstitialClosed);
  return true;
}

void AdsManager::CallRewardOnInterstitialClosed() {
  AdsInterop::OnInterstitialClosed(&CallRewardOnInterstitialClosed, false);
  // Still true for an ad that was on screen, because AdsInterop::InterstitialClosed clears the
  // flag after its event. When it is false, nothing is called and both lists are just emptied.
  if (AdsInterop::interstitial_shown) {
    if (on_rewarded_successful_) {
      Log("Rewarded succses after closed interstitial");
      on_rewarded_successful_.Invoke();
    } else if (on_rewarded_fail_) {
      Log("Rewarded fail after closed interstitial");
      on_rewarded_fail_.Invoke();
    }
  }
  on_rewarded_successful_.Clear();
  on_rewarded_fail_.Clear();
}

void AdsManager::RewardedComplete() {
  // Dropping the fail callbacks here keeps RewardedClosed from reporting a failure after the
  // reward was given, so completion has to arrive before the close.
  on_rewarded_successful_.InvokeAndClear();
  on_rewarded_fail_.Clear();
}

void AdsManager::RewardedClosed() {
  // A displayed ad restarts the interstitial delay; a close that follows a refusal finds the flag
  // false and leaves the delay alone. Fail callbacks still stored mean the ad ended without
  // completion.
  if (AdsInterop::rewarded_shown) ResetLastInterstitialTime();
  on_rewarded_fail_.InvokeAndClear();
  on_rewarded_successful_.Clear();
}

// --- general ---------------------------------------------------------------------------------

bool AdsManager::Show(AdType type, const std::string& network) {
  // Without a network name the request takes the ordinary flows, with the interstitial delay
  // ignored. A named network goes to the manager with no such checks, and its refusal queues no
  // closed event.
  if (network.empty()) {
    switch (type) {
      case AdType::Small:
        ShowSmallBanner(AdPosition::Undefined);
        return true;
      case AdType::Interstitial:
        return ShowInterstitial(true);
      case AdType::Rewarded:
        return ShowRewardedVideoAd(false);
      default:
        return false;
    }
  }
  if (type == AdType::Small) RefreshSmallBannerForCurrentScene();
  if (type == AdType::Rewarded) AdRewardedAnanlyticsCall();
  if (type == AdType::Interstitial) AdInterstitialAnanlyticsCall(true);
  return ShowCounted(type, network);
}

bool AdsManager::IsAdReady(AdType type) {
  return AdsInterop::manager && AdsInterop::manager->IsAdLoaded(type);
}

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
  auto* info = ActiveInfo();
  return info ? info->GetInfoLastActiveAd(type) : "";
}

void AdsManager::OnStatusChanged(Engine::Delegate<void(const ADS::Core::AdStatusInfo&)> handler,
                                 bool subscribe) {
  // Comparing before and after means the manager is told just when the list turns from empty to
  // filled or back; a second subscriber changes nothing.
  const bool had = static_cast<bool>(status_changed_);
  if (subscribe)
    status_changed_ += std::move(handler);
  else
    status_changed_ -= handler;
  const bool has = static_cast<bool>(status_changed_);
  if (had != has)
    if (auto* info = ActiveInfo()) info->SetStatusListenerEnabled(has);
}

void AdsManager::ChangeAdStatus(const ADS::Core::AdStatusInfo& status) {
  if (status_changed_) status_changed_.Invoke(status);
}

// --- analytics -------------------------------------------------------------------------------

void AdsManager::AdInterstitialAnanlyticsCall(bool allowed) {
  if (!AdsSettings::Remote::IsCollectAdAllowedInfo()) return;
  std::string valid = allowed ? "True" : "False";
  if (AdsInterop::IsFullScreenAdShown())
    valid = "already";
  else if (!Engine::Network::IsReachable())
    valid = "noNet";
  SendAdShows("Interstitial", valid, last_interstitial_allowed_, AdType::Interstitial);
}

void AdsManager::AdRewardedAnanlyticsCall() {
  if (!AdsSettings::Remote::IsCollectAdAllowedInfo()) return;
  std::string valid = "True";
  if (AdsInterop::IsFullScreenAdShown())
    valid = "already";
  else if (!Engine::Network::IsReachable())
    valid = "noNet";
  SendAdShows("Rewarded", valid, last_rewarded_allowed_, AdType::Rewarded);
}

// last_time is the caller's own mark, one for each ad kind, so the interval is between requests of
// the same kind, shown or not. With a mark of 30 and a time of 42.6, 12.6 is sent as 13, and the
// mark moves to 42.6.
void AdsManager::SendAdShows(const char* ad, const std::string& valid, double& last_time,
                             AdType type) {
  const double now = Engine::Time::TimeSinceStart();
  AnalyticsManager::Log("TOLM_AdShows",
                        {{"lastTime", static_cast<std::int64_t>(std::llround(now - last_time))},
                         {"valid", valid},
                         {"ad", std::string(ad)},
                         {"lastNet", GetInfoLastActiveAd(type)}});
  last_time = now;
}

// --- banner ----------------------------------------------------------------------------------

void AdsManager::EnsureBannerLifecycle() {
  if (!ADS::Core::BannerLifecycleRegistry::smallBannerLifecycle())
    SetSmallBannerLifecycle(std::make_unique<ADS::Core::SmallBannerAdLifecycle>());
}

void AdsManager::SetSmallBannerLifecycle(
    std::unique_ptr<ADS::Core::SmallBannerAdLifecycle> lifecycle) {
  // The old one leaves the fade and the registry as it ends.
  g_lifecycle = std::move(lifecycle);
  // By now the assignment has destroyed the old lifecycle, so its leaving the registry can't undo
  // this registration. Null is accepted and leaves nothing owned here.
  if (g_lifecycle) g_lifecycle->Register();
}

ADS::Core::SmallBannerAdLifecycle* AdsManager::smallBannerLifecycle() {
  return ADS::Core::BannerLifecycleRegistry::smallBannerLifecycle();
}

bool AdsManager::GetBannerVisible() {
  auto* lifecycle = smallBannerLifecycle();
  return lifecycle && lifecycle->IsVisible();
}

AdPosition AdsManager::GetAdPos() {
  auto* lifecycle = smallBannerLifecycle();
  return lifecycle ? lifecycle->GetPosition() : AdPosition::Bottom_Centered;
}

AdSize AdsManager::GetAdSize() {
  auto* lifecycle = smallBannerLifecycle();
  return lifecycle ? lifecycle->GetSize() : AdSize::Standard_banner_320x50();
}

Engine::Vector2 AdsManager::GetBannerSizeInPX() {
  if (!GetBannerVisible() || !IsAdsEnabled(AdTypeFlags::Small)) return {};
  const AdSize size = GetAdSize();
  if (size == AdSize{}) return {};
  return {NativeUtils::ConvertDpToPixel(static_cast<float>(size.w)),
          NativeUtils::ConvertDpToPixel(static_cast<float>(size.h))};
}

void AdsManager::HideSmallBanner() {
  if (auto* lifecycle = smallBannerLifecycle())
    lifecycle->Hide();
  else
    Log("Small Banner Lifecycle not found");
}

void AdsManager::ShowSmallBanner(AdPosition position) {
  auto* lifecycle = smallBannerLifecycle();
  if (!lifecycle) {
    Log("Small Banner Lifecycle not found");
    return;
  }
  // The position goes in before Show, so the banner comes up where it was asked for; the empty
  // size (0, 0) says that none was given.
  lifecycle->Refresh(position, {});
  lifecycle->Show();
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (auto* lifecycle = smallBannerLifecycle())
    lifecycle->RefreshForCurrentScene();
  else
    Log("Small Banner Lifecycle not found");
}

void AdsManager::RefreshSmallBanner(AdPosition position, AdSize size) {
  if (auto* lifecycle = smallBannerLifecycle())
    lifecycle->Refresh(position, size);
  else
    Log("Small Banner Lifecycle not found");
}

void AdsManager::EndRun() {
  g_lifecycle.reset();
  mediation_factory_ = nullptr;
  native_factory_ = nullptr;
  last_interstitial_time_ = 0;
  last_interstitial_allowed_ = 0;
  last_rewarded_allowed_ = 0;
  on_rewarded_successful_.Clear();
  on_rewarded_fail_.Clear();
  status_changed_.Clear();
  interstitials_shown_ = 0;
  rewarded_shown_ = 0;
}

}  // namespace TOLM
