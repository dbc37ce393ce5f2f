#pragma once
#include <string>
#include <vector>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "ads/AdStatusInfo.h"
#include "ads/IActiveManagerInfo.h"
#include "ads/IAdsManager.h"
#include "engine/platform/JavaBridge.h"

namespace TOLM::ADS::Android {

// The active manager on Android: the native ads SDK loads, mediates and shows every ad itself;
// this forwards the calls and moves its callbacks to the main thread. Every accepted show ends
// with one closed event (a close or a failed show).
class NativeAdsBridge final : public Core::IAdsManager, public Core::IActiveManagerInfo {
 public:
  // Raises JavaException when the SDK is missing.
  NativeAdsBridge(const std::string& appID, Core::AdTypeFlags adTypes);
  ~NativeAdsBridge() override;
  NativeAdsBridge(const NativeAdsBridge&) = delete;
  NativeAdsBridge& operator=(const NativeAdsBridge&) = delete;

  bool ShowAd(Core::AdType type, const std::string& network) override;
  bool HideAd(Core::AdType type) override;
  bool IsAdLoaded(Core::AdType type) override;
  bool IsEnabled(Core::AdType type) override;
  void SetEnabled(Core::AdType type, bool enabled) override;
  void SetMutedAdSounds(bool) override {}

  std::string GetInfoLastActiveAd(Core::AdType type) override;
  void SetStatusListenerEnabled(bool enabled) override;
  std::vector<Core::AdStatusInfo> GetAdMediationStatus(Core::AdType type);
  std::vector<std::string> GetAdMediationOrder(Core::AdType type);
  Core::AdTypeFlags GetActiveAdFlags();
  void SetBannerSize(Core::AdSize size);
  Core::AdSize GetBannerSize();
  void SetBannerPosition(Core::AdPosition position);
  Core::AdPosition GetBannerPosition();
  void onRefreshPosition(Core::AdPosition position, Core::AdSize size);

  Engine::JavaObject Object() const { return obj_; }

 private:
  static Engine::JavaValue OnInterstitial(std::string_view method, Engine::JavaArgs args);
  static Engine::JavaValue OnRewarded(std::string_view method, Engine::JavaArgs args);
  static Engine::JavaValue OnStatus(Engine::JavaObject bridge, std::string_view method,
                                    Engine::JavaArgs args);
  template <class R = void, class... A>
  R Call(const char* method, const A&... args);

  Engine::JavaObject obj_;
  Engine::JavaObject statusListener_;
  bool statusListenerEnabled_ = false;
  Engine::JavaObject interstitialCallback_;
  Engine::JavaObject rewardedCallback_;
};

}  // namespace TOLM::ADS::Android
