/*
 * Drives one Java ads object by method name and turns its callbacks into calls on the shared ads
 * state. Outgoing calls go through a private template on obj_, so the constructor must create that
 * object before it sends anything. Incoming calls arrive through proxies whose handlers hold no
 * `this`; they copy out the text they need and queue the real work. Banner changes come from the
 * AdsInterop event, to which the instance is subscribed until it is destroyed.
 */
#include "ads/android/NativeAdsBridge.h"

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/android/AdStatusHandler.h"
#include "ads/android/AndroidClasses.h"
#include "ads/android/NativeAdsSettings.h"
#include "engine/platform/Application.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::ADS::Android {

using Core::AdPosition;
using Core::AdsInterop;
using Core::AdSize;
using Core::AdType;

namespace {

std::int32_t Int(AdType type) {
  return static_cast<std::int32_t>(type);
}

// Gives the first argument if it is a string; no arguments, or another kind of value, come back as
// empty text.
std::string TextArg(Engine::JavaArgs args) {
  if (!args.empty())
    if (const auto* text = std::get_if<std::string>(&args[0])) return *text;
  return "";
}

}  // namespace

NativeAdsBridge::NativeAdsBridge(const std::string& appID, Core::AdTypeFlags adTypes) {
  Engine::JavaBridge& java = Engine::JavaBridge::Current();
  interstitialCallback_ = java.CreateProxy(AndroidClasses::kAdCallback, &OnInterstitial);
  rewardedCallback_ = java.CreateProxy(AndroidClasses::kAdCallback, &OnRewarded);
  // Settings are pushed before the Java object is constructed; consent may follow later on a
  // delay.
  NativeAdsSettings::Start();
  const auto activity =
      java.GetStatic<Engine::JavaObject>(AndroidClasses::kPlayer, AndroidClasses::kCurrentActivity);
  obj_ = java.New(AndroidClasses::kBridge, activity, appID, static_cast<std::int32_t>(adTypes),
                  std::string(AndroidClasses::kHostEngine), Engine::Application::Version(),
                  static_cast<std::int32_t>(AdsSettings::settings().providers.size()));
  // The lambda captures `this`, so the destructor must take it off again. The key ties the two
  // together, which is why the handler passed there can be empty.
  AdsInterop::OnRefreshBannerAd += SafeEvent<AdPosition, AdSize>::Handler::Keyed(
      this, [this](AdPosition position, AdSize size) { onRefreshPosition(position, size); });
  // The event reports only later changes, so the current position and size are applied once by
  // hand, after obj_ exists.
  onRefreshPosition(AdsManager::GetAdPos(), AdsManager::GetAdSize());
  // A copy of the handle is captured instead of `this`, so a late status call does not reach into
  // a destroyed instance.
  const Engine::JavaObject bridge = obj_;
  statusListener_ = java.CreateProxy(AndroidClasses::kStatusListener,
                                     [bridge](std::string_view method, Engine::JavaArgs args) {
                                       return OnStatus(bridge, method, args);
                                     });
}

NativeAdsBridge::~NativeAdsBridge() {
  AdsInterop::OnRefreshBannerAd -=
      SafeEvent<AdPosition, AdSize>::Handler::Keyed(this, [](AdPosition, AdSize) {});
}

template <class R, class... A>
R NativeAdsBridge::Call(const char* method, const A&... args) {
  return Engine::JavaBridge::Current().Call<R>(obj_, method, args...);
}

// True means the request was handed to Java, not that an ad is on screen; that outcome is reported
// through the callbacks. The network name is ignored.
bool NativeAdsBridge::ShowAd(AdType type, const std::string&) {
  switch (type) {
    case AdType::Small:
      // Banners pass an empty object where the other types pass a callback, so no close or failure
      // comes back for them.
      Call("show", Int(type), Engine::JavaObject{});
      return true;
    case AdType::Interstitial:
      Call("show", Int(type), interstitialCallback_);
      return true;
    case AdType::Rewarded:
      Call("show", Int(type), rewardedCallback_);
      return true;
    default:
      return false;
  }
}

bool NativeAdsBridge::HideAd(AdType type) {
  if (type != AdType::Small) return false;
  Call("hideBanner");
  return true;
}

bool NativeAdsBridge::IsAdLoaded(AdType type) {
  return type != AdType::None && Call<bool>("isAdReady", Int(type));
}

bool NativeAdsBridge::IsEnabled(AdType type) {
  return type != AdType::None && Call<bool>("isEnabled", Int(type));
}

void NativeAdsBridge::SetEnabled(AdType type, bool enabled) {
  Call("enableAd", Int(type), enabled);
}

std::string NativeAdsBridge::GetInfoLastActiveAd(AdType type) {
  if (type == AdType::None) return "";
  return Call<std::string>("getLastActiveMediation", Int(type));
}

// A reply that cannot be parsed is logged and returned as an empty list, so callers cannot tell it
// from a reply with no entries.
std::vector<Core::AdStatusInfo> NativeAdsBridge::GetAdMediationStatus(AdType type) {
  if (type == AdType::None) return {};
  const auto parsed =
      AdStatusHandler::ParseArray(Call<std::string>("getMediationStatus", Int(type)));
  if (parsed) return *parsed;
  AdsManager::LogError("Mediation status: " + parsed.Error());
  return {};
}

std::vector<std::string> NativeAdsBridge::GetAdMediationOrder(AdType type) {
  if (type == AdType::None) return {};
  const auto parsed =
      AdStatusHandler::ParseOrder(Call<std::string>("getMediationOrder", Int(type)));
  if (parsed) return *parsed;
  AdsManager::LogError("Mediation order: " + parsed.Error());
  return {};
}

// Keeps the low four bits of the reply: 19 (binary 10011) becomes 3.
Core::AdTypeFlags NativeAdsBridge::GetActiveAdFlags() {
  return static_cast<Core::AdTypeFlags>(Call<std::int32_t>("getEnabledAdTypes") & 15);
}

void NativeAdsBridge::SetBannerSize(AdSize size) {
  Call("setBannerSize", size.w, size.h);
}

AdSize NativeAdsBridge::GetBannerSize() {
  return {Call<std::int32_t>("getBannerWidth"), Call<std::int32_t>("getBannerHeight")};
}

void NativeAdsBridge::SetBannerPosition(AdPosition position) {
  Call("setBannerPositionId", static_cast<std::int32_t>(position));
}

AdPosition NativeAdsBridge::GetBannerPosition() {
  return static_cast<AdPosition>(Call<std::int32_t>("getBannerPositionId"));
}

// A default size means no explicit size, and only the position is sent; otherwise both go in one
// call.
void NativeAdsBridge::onRefreshPosition(AdPosition position, AdSize size) {
  if (size == AdSize{})
    SetBannerPosition(position);
  else
    Call("refreshBannerView", static_cast<std::int32_t>(position), size.w, size.h);
}

// Repeated calls with the same value stop here, so the proxy is not added twice; add and remove
// pass the same object.
void NativeAdsBridge::SetStatusListenerEnabled(bool enabled) {
  if (enabled == statusListenerEnabled_) return;
  statusListenerEnabled_ = enabled;
  Call(enabled ? "addStatusChangedListener" : "removeStatusChangedListener", statusListener_);
}

// --- callbacks: any thread; only the next-frame queue is touched -----------------------------

Engine::JavaValue NativeAdsBridge::OnInterstitial(std::string_view method, Engine::JavaArgs args) {
  if (method == "onClosed") {
    // Queued ahead of InterstitialClosed so that interstitial_shown is read before that call runs.
    // A failed show leaves the last interstitial time alone.
    NextFrameCall::Add([] {
      if (AdsInterop::interstitial_shown) AdsManager::ResetLastInterstitialTime();
    });
    NextFrameCall::Add(&AdsInterop::InterstitialClosed);
  } else if (method == "onShowFailed") {
    const std::string message = TextArg(args);
    NextFrameCall::Add([message] {
      AdsManager::LogError("Interstitial show failed: " + message);
      AdsInterop::InterstitialClosed();
    });
  }
  return {};
}

Engine::JavaValue NativeAdsBridge::OnRewarded(std::string_view method, Engine::JavaArgs args) {
  // The reward and the close are separate reports: completing does not end the show, and a close
  // alone queues no reward calls.
  if (method == "onComplete") {
    NextFrameCall::Add(&AdsManager::RewardedComplete);
    NextFrameCall::Add(&AdsInterop::RewardedCompleted);
  } else if (method == "onClosed" || method == "onShowFailed") {
    if (method == "onShowFailed") {
      const std::string message = TextArg(args);
      NextFrameCall::Add([message] { AdsManager::LogError("Rewarded show failed: " + message); });
    }
    NextFrameCall::Add(&AdsManager::RewardedClosed);
    NextFrameCall::Add(&AdsInterop::RewardedClosed);
  }
  return {};
}

Engine::JavaValue NativeAdsBridge::OnStatus(Engine::JavaObject, std::string_view method,
                                            Engine::JavaArgs args) {
  if (method != "onAdStatusChanged") return {};
  const std::string text = TextArg(args);
  if (text.empty()) return {};
  NextFrameCall::Add([text] {
    // Checked when the queued call runs, not when the report arrives, so parsing is skipped if no
    // handler is left by then.
    if (!AdsManager::HasStatusHandlers()) return;
    const auto info = AdStatusHandler::Parse(text);
    if (!info) {
      AdsManager::LogError("Status: " + info.Error());
      return;
    }
    AdsManager::ChangeAdStatus(*info);
  });
  return {};
}

}  // namespace TOLM::ADS::Android
