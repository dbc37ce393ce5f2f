/*
 * Reads ad settings from the remote configuration, with the caller's fallback for a key that is
 * absent, and copies some of them into the shared ads settings. Access goes through Config(),
 * which on its first use in a run subscribes to updates and applies the present values; later
 * updates apply them again and, once an ads manager exists, refresh the ad types. Ending the run
 * drops the listener and the parsed blacklist, so the next run subscribes anew.
 */
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsSettings.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/runtime/RunState.h"

namespace TOLM::ADS {
namespace {

struct RemoteState {
  bool subscribed = false;
  int listener_key = 0;
  std::vector<std::string> blacklist;
};
RemoteState g_remote;

void EndRemoteRun() {
  // The listener goes first, because the reset below forgets the key needed to remove it.
  if (g_remote.subscribed)
    Engine::RemoteConfig::Current().RemoveUpdatedListener(g_remote.listener_key);
  g_remote = {};
}
const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "AdsSettings.Remote",
                                               &EndRemoteRun};

Engine::RemoteConfig& Config() {
  if (!g_remote.subscribed) {
    // Set before Refresh(), which calls Config() itself; with the flag still false the two would
    // call each other without end.
    g_remote.subscribed = true;
    g_remote.listener_key = Engine::RemoteConfig::Current().AddUpdatedListener(
        [] { AdsSettings::Remote::UpdateRemoteSettings(); });
    AdsSettings::Remote::Refresh();
  }
  return Engine::RemoteConfig::Current();
}

}  // namespace

bool AdsSettings::Remote::IsAdTypeEnabled(Core::AdType type, bool fallback) {
  switch (type) {
    case Core::AdType::Small:
      return Config().GetBool("use_ad_banner", fallback);
    case Core::AdType::Interstitial:
      return Config().GetBool("use_ad_interstitial", fallback);
    case Core::AdType::Rewarded:
      return Config().GetBool("use_ad_rewarded", fallback);
    default:
      return fallback;
  }
}

bool AdsSettings::Remote::IsCollectResponseInfo() {
  return Config().GetBool("analytics_response_info", false);
}
bool AdsSettings::Remote::IsCollectAdAllowedInfo() {
  return Config().GetBool("analytics_ad_allowed", false);
}
bool AdsSettings::Remote::IsAllowedAdNoNetwork() {
  return Config().GetBool("allow_ad_no_net", false);
}
int AdsSettings::Remote::GetInterstitialInterval(int fallback) {
  return Config().GetInt("delay_ad_intertitial", fallback);
}
int AdsSettings::Remote::GetRefreshBannerDelay(int fallback) {
  return Config().GetInt("refresh_banner", fallback);
}
const std::vector<std::string>& AdsSettings::Remote::networksBlacklist() {
  // Called for its side effect: the first call in a run fills the blacklist.
  Config();
  return g_remote.blacklist;
}

void AdsSettings::Remote::Refresh() {
  Engine::RemoteConfig& config = Config();
  Data& s = settings();
  s.interstitial_delay = static_cast<float>(
      config.GetInt("delay_ad_intertitial", static_cast<int>(s.interstitial_delay)));
  if (config.HasKey("refresh_banner"))
    SetBannerRefreshDelay(config.GetInt("refresh_banner", s.banner_refresh));
  g_remote.blacklist.clear();
  const std::string text = config.GetString("blacklist_ads", "");
  std::size_t start = 0;
  // Splits at commas and drops empty parts. "a,,b" pushes "a" (0 to 1), skips the empty part at 2,
  // pushes "b" (3 to 4), then start is 5 and the loop ends. Spaces are kept.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) g_remote.blacklist.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

void AdsSettings::Remote::UpdateRemoteSettings() {
  Refresh();
  if (Core::AdsInterop::manager) Core::AdsInterop::RefreshAdTypesStatus();
}

}  // namespace TOLM::ADS
