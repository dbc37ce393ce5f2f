#pragma once
#include <cstdint>

#include "ads/AdsSettings.h"
#include "engine/platform/JavaBridge.h"

namespace TOLM::ADS::Android {

// Forwards the ads options to the native SDK's settings class: once at start, then on every
// change the ads settings announce.
class NativeAdsSettings final : public AdsSettings::IOptionsListener,
                                public AdsSettings::Content::IListener {
 public:
  // Once per run; later calls change nothing.
  static void Start();

  static bool GetConsent();
  static bool GetNativeDebug();
  static bool GetMutedAdSounds();
  static bool GetTaggedForChildren();
  static std::int32_t GetLoadingMode();
  static std::int32_t GetContentRating();

  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;
  void OnMuteAdSoundsChanged(bool muted) override;
  void OnBannerRefreshChanged(std::int32_t seconds) override;
  void OnLoadingModeChanged(std::uint8_t mode) override;
  void OnTaggedForChildrenChanged(bool tagged) override;
  void OnDesignedForFamiliesChanged(bool) override {}
  void OnRatingFilterChanged(Core::ContentRating rating) override;

  static void EndRun();

 private:
  template <class... A>
  static void Set(const char* method, const A&... args);
  static bool GetBool(const char* method);
  static std::int32_t GetOrdinal(const char* method);
};

}  // namespace TOLM::ADS::Android
