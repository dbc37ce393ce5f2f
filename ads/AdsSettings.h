#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdSize.h"
#include "ads/AdType.h"
#include "ads/AdsSettingsData.h"
#include "engine/format/Result.h"
#include "engine/platform/RuntimePlatform.h"

namespace TOLM::ADS {

// The current ads settings: the per-platform asset, replaced on the mediation platforms by the
// downloaded document merged with it (cached for an hour), and the options around it.
class AdsSettings {
 public:
  using Data = Core::AdsSettingsData;
  // May be called more than once: from the cache or the asset first, again after a download.
  using Complete = std::function<void(const Data&)>;
  enum class Source { Asset, Cache, Download };

  static constexpr const char* resources_main_path = "AdsSettings";
  static constexpr const char* settings_local_cache_file_name = "AdsRemoteOrder";
  static constexpr const char* time_stamp_remote_update_prefs = "adsremotelasttime";
  static constexpr const char* last_info_prefs = "lastadsinfoshowmediation";
  // Nothing the server sends comes near this; a bigger cache or answer is refused.
  static constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
  static constexpr float kRetrySeconds = 300.0f;

  // Told when an option changes. The last two reach the native SDK's settings.
  class IOptionsListener {
   public:
    virtual ~IOptionsListener() = default;
    virtual void OnConsentChanged(bool consent) = 0;
    virtual void OnNativeDebugChanged(bool debug) = 0;
    virtual void OnMuteAdSoundsChanged(bool muted) = 0;
    virtual void OnBannerRefreshChanged(std::int32_t /*seconds*/) {}
    virtual void OnLoadingModeChanged(std::uint8_t /*mode*/) {}
  };

  // Content filters of the ads.
  class Content {
   public:
    class IListener {
     public:
      virtual ~IListener() = default;
      virtual void OnTaggedForChildrenChanged(bool tagged) = 0;
      virtual void OnDesignedForFamiliesChanged(bool families) = 0;
      virtual void OnRatingFilterChanged(Core::ContentRating rating) = 0;
    };
    static bool IsTaggedForChildren();
    static bool IsDesignedForFamilies();
    static Core::ContentRating GetContentRating();
    static void SetTaggedForChildren(bool tagged);
    static void SetDesignedForFamilies(bool families);
    static void SetContentRating(Core::ContentRating rating);
    static void AddFiltersListener(IListener* listener);
    static void RemoveFiltersListener(IListener* listener);
  };

  // Values the remote-config service may override; subscribes to its updates on first use.
  class Remote {
   public:
    static bool IsAdTypeEnabled(Core::AdType type, bool fallback = true);
    static bool IsCollectResponseInfo();
    static bool IsCollectAdAllowedInfo();
    static bool IsAllowedAdNoNetwork();
    static int GetInterstitialInterval(int fallback);
    static int GetRefreshBannerDelay(int fallback);
    static const std::vector<std::string>& networksBlacklist();
    static void Refresh();
    static void UpdateRemoteSettings();
  };

  static Data& settings();
  static Source source() { return source_; }
  static void Load(Complete complete);
  static Data GetForPlatform(Engine::RuntimePlatform platform);

  static const std::string& GetLocation() { return settings().Location; }
  static void SetConsent(bool consent);
  static bool IsWaitConsentToInitialize() { return settings().ask_consent == 2; }
  static bool GetConsent() { return settings().ask_consent == 1; }
  static std::int32_t GetBannerRefreshDelay() { return settings().banner_refresh; }
  // Refused while the remote config sets the refresh.
  static void SetBannerRefreshDelayChecked(std::int32_t seconds);
  // Clamped to 10..32767.
  static void SetBannerRefreshDelay(std::int32_t seconds);
  static void SetNativeDebug(bool debug);
  static bool IsNativeDebugEnabled() { return settings().debugMode; }
  static void SetMutedAdSounds(bool muted);
  static bool IsMutedAdSounds();
  static void OnMuteAdSoundsChanged(bool muted);
  static std::uint8_t loadingMode() { return settings().loadingMode; }
  static void SetLoadingMode(std::uint8_t mode);
  // Refused while the remote config sets the interval.
  static void SetInterstitialInterval(float seconds);
  static float GetInterstitialInterval() { return settings().interstitial_delay; }
  static float GetShowCloseTimeout() { return settings().show_close_timeout; }
  static void AddOptionsListener(IOptionsListener* listener);
  static void RemoveOptionsListener(IOptionsListener* listener);

  static std::string FindAppIDForNetwork(std::string_view network);
  static void SetAppIdForNetwork(std::string_view network, std::string id);
  static std::string FindDemoAppIDForNetwork(std::string_view network,
                                             Engine::RuntimePlatform platform);
  static Core::AdSize GetDefaultBannerSize();

  // The request address, hash included; fails on an unsupported platform, an empty alias, or a
  // server address that is not https.
  static Engine::Result<std::string> BuildRemoteUrl(std::string_view location,
                                                    Engine::RuntimePlatform platform);
  // The address as it may be logged: without its hash.
  static std::string WithoutHash(std::string_view url);
  // Merges a document into `into`: false for empty or broken text or one without providers.
  // Unknown networks are dropped with a warning and their indices leave the orders; numbers out
  // of range go back to undefined, so the local values win.
  static bool Overwrite(Data& into, std::string_view json, std::string_view file);
  // Merges the local record into a downloaded one.
  static void Overwrite(Data& downloaded, const Data& local, bool overwriteOrderIfEmpty);
  // Appends the endless house entry when a house entry is in some order and none exists yet.
  static void AddTargetAdToEnd(Data& data);

  static void EndRun();

 private:
  class Download;
  static bool TryLoadCache(Data& result, const Complete& complete);
  static void Adopt(Data result, Source source, const Complete& complete);
  static void Validate(Data& data, std::string_view file);

  static inline std::optional<Data> settings_;
  static inline Source source_ = Source::Asset;
  static inline std::vector<IOptionsListener*> listeners_;
  static inline std::vector<Content::IListener*> content_listeners_;
};

}  // namespace TOLM::ADS
