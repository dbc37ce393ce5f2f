#pragma once

namespace TOLM::ADS::Android {

// The native ads SDK's Java names, and where the engine keeps the current activity.
struct AndroidClasses {
  static constexpr const char* kBridge = "com.tolm.ads.sdk.AdsBridge";
  static constexpr const char* kSettings = "com.tolm.ads.sdk.AdsSettings";
  static constexpr const char* kStatusListener = "com.tolm.ads.sdk.AdStatusListener";
  static constexpr const char* kAdCallback = "com.tolm.ads.sdk.AdCallback";
  static constexpr const char* kPlayer = "org.flumo.engine.Player";
  static constexpr const char* kCurrentActivity = "currentActivity";
  static constexpr const char* kHostEngine = "Flumo Engine";
};

}  // namespace TOLM::ADS::Android
