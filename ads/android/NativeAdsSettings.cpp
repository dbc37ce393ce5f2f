/*
 * Mirrors the ads options into the static setters of the SDK's Java settings class and reads
 * values back from it. Start sends the initial values, then creates g_listener and adds it to both
 * listener lists, after which the On... methods send single changes. g_listener also serves as the
 * started flag: once EndRun clears it, Start runs in full again. Setters log a failure and carry
 * on, while getters let an exception reach the caller.
 */
#include "ads/android/NativeAdsSettings.h"

#include <memory>

#include "ads/AdsManager.h"
#include "ads/android/AndroidClasses.h"
#include "engine/runtime/RunState.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/LogException.h"

namespace TOLM::ADS::Android {
namespace {

std::unique_ptr<NativeAdsSettings> g_listener;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "NativeAdsSettings",
                                               &NativeAdsSettings::EndRun};

constexpr float kConsentDelay = 2.0f;

}  // namespace

// Catches whatever the bridge throws, so one failing setter does not keep Start from sending the
// rest.
template <class... A>
void NativeAdsSettings::Set(const char* method, const A&... args) {
  try {
    Engine::JavaBridge::Current().CallStatic(AndroidClasses::kSettings, method, args...);
  } catch (...) {
    LogException(std::current_exception(), std::string(AdsManager::kTag) + "NativeAdsSettings");
  }
}

void NativeAdsSettings::Start() {
  if (g_listener) return;
  const Core::AdsSettingsData& s = AdsSettings::settings();
  Set("setAnalyticsCollectionEnabled", s.analyticsCollection);
  Set("setLoadingMode", static_cast<std::int32_t>(s.loadingMode));
  Set("setNativeDebug", s.debugMode);
  Set("setTaggedForChildren", AdsSettings::Content::IsTaggedForChildren());
  Set("setRefreshBannerDelay", s.banner_refresh);
  // Consent is read when the delayed call fires, so a change made in the meantime is what gets
  // sent. When initialization waits for consent nothing is scheduled here, and OnConsentChanged
  // delivers it.
  if (!AdsSettings::IsWaitConsentToInitialize())
    DelayedCallHandler::DelayedCall([] { Set("setConsent", AdsSettings::GetConsent()); },
                                    kConsentDelay);
  g_listener = std::make_unique<NativeAdsSettings>();
  AdsSettings::AddOptionsListener(g_listener.get());
  AdsSettings::Content::AddFiltersListener(g_listener.get());
}

bool NativeAdsSettings::GetBool(const char* method) {
  return Engine::JavaBridge::Current().CallStatic<bool>(AndroidClasses::kSettings, method);
}

// The Java getter returns an enum object, not a number, so a second call asks it for its
// zero-based ordinal.
std::int32_t NativeAdsSettings::GetOrdinal(const char* method) {
  Engine::JavaBridge& java = Engine::JavaBridge::Current();
  const auto value = java.CallStatic<Engine::JavaObject>(AndroidClasses::kSettings, method);
  return java.Call<std::int32_t>(value, "ordinal");
}

bool NativeAdsSettings::GetConsent() {
  return GetBool("getConsent");
}
bool NativeAdsSettings::GetNativeDebug() {
  return GetBool("getNativeDebug");
}
bool NativeAdsSettings::GetMutedAdSounds() {
  return GetBool("getMutedAdSounds");
}
bool NativeAdsSettings::GetTaggedForChildren() {
  return GetBool("getTaggedForChildren");
}
std::int32_t NativeAdsSettings::GetLoadingMode() {
  return GetOrdinal("getLoadingMode");
}
std::int32_t NativeAdsSettings::GetContentRating() {
  return GetOrdinal("getContentRating");
}

void NativeAdsSettings::OnConsentChanged(bool consent) {
  Set("setConsent", consent);
}
void NativeAdsSettings::OnNativeDebugChanged(bool debug) {
  Set("setNativeDebug", debug);
}
// Muting goes to the SDK through here; NativeAdsBridge::SetMutedAdSounds has an empty body.
void NativeAdsSettings::OnMuteAdSoundsChanged(bool muted) {
  Set("setMutedAdSounds", muted);
}
void NativeAdsSettings::OnBannerRefreshChanged(std::int32_t seconds) {
  Set("setRefreshBannerDelay", seconds);
}
void NativeAdsSettings::OnLoadingModeChanged(std::uint8_t mode) {
  Set("setLoadingMode", static_cast<std::int32_t>(mode));
}
void NativeAdsSettings::OnTaggedForChildrenChanged(bool tagged) {
  Set("setTaggedForChildren", tagged);
}
void NativeAdsSettings::OnRatingFilterChanged(Core::ContentRating rating) {
  Set("setContentRating", static_cast<std::int32_t>(rating));
}

void NativeAdsSettings::EndRun() {
  g_listener.reset();
}

}  // namespace TOLM::ADS::Android
