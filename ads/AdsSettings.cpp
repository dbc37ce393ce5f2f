/*
 * Holds the one ads settings record of the run and hands it out through settings(), which reads
 * the platform asset on first use. On Android and iPhone, Load tries a fresh cache file first and
 * otherwise starts a download routine that repeats until a document is accepted. Cached and
 * downloaded text take the same path: parse into an undefined record, validate, fill the gaps from
 * the current record, replace it, then call the caller back. The setters write straight into that
 * record and tell registered listeners. Provider orders are index lists into the provider list, so
 * the two must change together.
 */
#include "ads/AdsSettings.h"

#include <algorithm>
#include <memory>

#include "ads/AdNetworks.h"
#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettingsJson.h"
#include "engine/content/CacheFiles.h"
#include "engine/format/JsonPlace.h"
#include "engine/format/Url.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Network.h"
#include "engine/platform/SystemInfo.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/RunState.h"
#include "foundation/ConstSettings.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"
#include "foundation/SettingsRecord.h"
#include "foundation/Utils.h"

namespace TOLM::ADS {

using Core::AdsSettingsData;
using Mediation::MediationInfo;

namespace {

// Ties EndRun to the engine's run state, so the static record and listener lists do not carry over
// into the next run.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "AdsSettings",
                                               &AdsSettings::EndRun};

// Limits how old a cache may be for Load to skip the download; the fallback after a failed request
// ignores it.
constexpr auto kCacheLifetime = std::chrono::hours(1);

// The result is appended to resources_main_path, so Android reads "AdsSettingsAndroid". A platform
// outside the cases reads plain "AdsSettings".
std::string PlatformName(Engine::RuntimePlatform platform) {
  using P = Engine::RuntimePlatform;
  switch (platform) {
    case P::OSXPlayer:
    case P::OSXEditor:
      return "OSX";
    case P::WindowsPlayer:
    case P::WindowsEditor:
      return "Windows";
    case P::IPhonePlayer:
      return "IOS";
    case P::Android:
      return "Android";
    default:
      return "";
  }
}

// Platforms outside these two are answered by Load at once from their local record.
bool Downloads(Engine::RuntimePlatform platform) {
  return platform == Engine::RuntimePlatform::Android ||
         platform == Engine::RuntimePlatform::IPhonePlayer;
}

MediationInfo EndlessEntry() { return MediationInfo::CreateTOLMTargetLow(); }

// Settings are left out of the comparison because the merge uses it to find the local entry whose
// settings fill an empty one.
bool SameEntry(const MediationInfo& a, const MediationInfo& b) {
  return a.net == b.net && a.label == b.label;
}

// Indices into the old provider list become indices into the kept ones; others are dropped.
void RemapOrder(std::vector<std::int32_t>& order, const std::vector<std::int32_t>& new_index) {
  // With three providers and the middle one dropped, new_index is {0, -1, 1}, and the order {2, 1,
  // 0} becomes {1, 0}. The sequence of the survivors is kept, since it is the order itself.
  std::vector<std::int32_t> kept;
  for (std::int32_t i : order)
    if (i >= 0 && static_cast<std::size_t>(i) < new_index.size() &&
        new_index[static_cast<std::size_t>(i)] >= 0)
      kept.push_back(new_index[static_cast<std::size_t>(i)]);
  order = std::move(kept);
}

template <class Listener, class Notice>
void NotifyAll(const std::vector<Listener*>& listeners, Notice notice) {
  // Iterating a copy lets a listener add or remove listeners from inside its notice without
  // breaking the loop. One added meanwhile is first told in the next round.
  const std::vector<Listener*> snapshot = listeners;
  for (Listener* listener : snapshot) {
    // One throwing listener must not keep the rest from being told, nor break the setter that
    // called; the exception is logged in debug builds and dropped otherwise.
    try {
      notice(*listener);
    } catch (...) {
      if (Engine::Application::IsDebugBuild())
        LogException(std::current_exception(), "Ads ► listener");
    }
  }
}

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// --- the record ----------------------------------------------------------------------------

AdsSettingsData& AdsSettings::settings() {
  // The record lives inside the optional and later merges assign into it, so a held reference
  // shows the new values. After EndRun the next call loads the asset again.
  if (!settings_) settings_ = GetForPlatform(Engine::Application::Platform());
  return *settings_;
}

AdsSettingsData AdsSettings::GetForPlatform(Engine::RuntimePlatform platform) {
  const std::string path = std::string(resources_main_path) + PlatformName(platform);
  // Asked separately because the record that comes back does not say whether an asset was behind
  // it.
  const bool shipped = Engine::Resources::Exists(path);
  AdsSettingsData data = LoadSettingsRecord<AdsSettingsData>(
      path, Engine::IsMobile(platform) ? RecordPresence::Expected : RecordPresence::Optional);
  Validate(data, path);
  if (shipped || !Engine::IsMobile(platform)) return data;
  // A phone build without its asset still shows the network's demo ads.
  data.providers = {MediationInfo("AdMob", "DEMO", "DEMO")};
  // The single demo provider has index 0, so each ad type gets an order holding just that index.
  data.Banner = data.Interstitial = data.Rewarded = {0};
  data.admob_app_id = FindDemoAppIDForNetwork("AdMob", platform);
  return data;
}

// Runs on the asset as well as on cached and downloaded documents. Values that have an undefined
// state fall back to it; the rating, banner size and close timeout have none and fall back to a
// usable default.
void AdsSettings::Validate(AdsSettingsData& data, std::string_view file) {
  // Maps old provider positions to new ones; -1 stays for each dropped provider, and RemapOrder
  // removes such indices.
  std::vector<std::int32_t> new_index(data.providers.size(), -1);
  std::vector<MediationInfo> kept;
  for (std::size_t i = 0; i < data.providers.size(); ++i) {
    if (!IsKnownNetwork(data.providers[i].net)) {
      Engine::Log::Warning(std::string(file) + ": providers[" + std::to_string(i) +
                           "]: unknown network '" + data.providers[i].net + "' ignored");
      continue;
    }
    // Taken before the push, the size of kept is the position the entry is about to get.
    new_index[i] = static_cast<std::int32_t>(kept.size());
    kept.push_back(std::move(data.providers[i]));
  }
  data.providers = std::move(kept);
  // All three orders index the same provider list, so skipping one would leave it pointing at the
  // wrong networks.
  RemapOrder(data.Banner, new_index);
  RemapOrder(data.Interstitial, new_index);
  RemapOrder(data.Rewarded, new_index);
  const AdsSettingsData undefined = AdsSettingsData::EmptyForOverwrite();
  const auto byte_in = [](std::uint8_t v, std::initializer_list<std::uint8_t> allowed) {
    return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
  };
  // 5 is accepted because it means undefined; a 7, for example, becomes 5 and is then replaced by
  // the local value in a merge.
  if (!byte_in(data.children_tagged, {0, 1, 5})) data.children_tagged = undefined.children_tagged;
  if (!byte_in(data.for_families, {0, 1, 5})) data.for_families = undefined.for_families;
  // 2 is valid here alone, as it means waiting for the user's consent.
  if (!byte_in(data.ask_consent, {0, 1, 2, 5})) data.ask_consent = undefined.ask_consent;
  if (static_cast<int>(data.ratingFilter) > 4) data.ratingFilter = Core::ContentRating::None;
  // Just the upper end is tested: a negative delay means undefined and must pass through to the
  // merge. 3600 is kept, 3601 becomes -1.
  if (data.interstitial_delay > 3600.0f) data.interstitial_delay = undefined.interstitial_delay;
  if (data.banner_refresh > 32767) data.banner_refresh = undefined.banner_refresh;
  if (data.loadingMode > 4 && data.loadingMode != 255) data.loadingMode = undefined.loadingMode;
  // The number comes from text and may match no enumerator, such as 1; GetDefaultBannerSize relies
  // on one of these two values.
  if (data.banner_size != Core::AdSizeName::Standard &&
      data.banner_size != Core::AdSizeName::Adaptive)
    data.banner_size = Core::AdSizeName::Standard;
  // Written as a negated range so that NaN, which fails both comparisons, also ends at the default
  // of 10 seconds.
  if (!(data.show_close_timeout > 0.0f && data.show_close_timeout <= 120.0f))
    data.show_close_timeout = AdsSettingsData{}.show_close_timeout;
}

// --- loading ---------------------------------------------------------------------------------

class AdsSettings::Download {
 public:
  // Takes the callback by value because the routine outlives the call that started it. The caller
  // gets an answer after the first failed attempt at the latest, and another one when a later
  // attempt succeeds.
  static Engine::Routine Run(Complete complete) {
    // Built once, so each retry asks the same address.
    const auto url = BuildRemoteUrl("", Engine::Application::Platform());
    if (!url) {
      Engine::Log::Warning(std::string(AdsManager::kTag) + "Load remote skipped: " + url.Error());
      // The local record is used here without going through a merge, which would otherwise have
      // added the endless entry.
      AddTargetAdToEnd(settings());
      complete(settings());
      co_return;
    }
    AdsManager::Log("LoadRemote:" + WithoutHash(*url));
    for (bool first = true;; first = false) {
      while (!Engine::Network::IsReachable()) co_yield Engine::Wait::NextFrame();
      // Held in the coroutine frame, so the request stays alive across the yields that wait for
      // it.
      const std::shared_ptr<Engine::HttpRequest> request = Engine::Http::Get(*url);
      while (!request->IsDone()) co_yield Engine::Wait::NextFrame();
      // On true the callback has already run inside Adopt, so the routine just ends.
      if (Accept(*request, complete)) co_return;
      // Later failures stay silent: the caller already has the cached or local settings, and
      // repeating them would tell it nothing new.
      if (first) {
        AdsSettingsData cached = AdsSettingsData::EmptyForOverwrite();
        // No age check here: after a failed request, an old cache is still preferred to the plain
        // local record.
        if (!TryLoadCache(cached, complete)) {
          AddTargetAdToEnd(settings());
          complete(settings());
        }
      }
      co_yield Engine::Wait::RealSeconds(kRetrySeconds);
    }
  }

 private:
  // Returns false without touching the current record or the callback, which makes the routine
  // wait and try again.
  static bool Accept(const Engine::HttpRequest& request, const Complete& complete) {
    if (request.HasError()) {
      AdsManager::LogError("AdsRemoteSettings load failed with error: " + request.Error() +
                           " |Core:" + std::to_string(request.StatusCode()));
      return false;
    }
    std::string text = request.Text();
    // The parameter is unsigned char because std::isspace is undefined for negative char values.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() of the reverse iterator points just past the last non-blank character. For text
    // already emptied by the line above it equals begin(), and nothing is erased.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    if (text.empty()) {
      AdsManager::LogError("AdsRemoteSettings downloaded empty data");
      return false;
    }
    // Starting from undefined values lets the merge tell what the server left out from what it
    // set.
    AdsSettingsData result = AdsSettingsData::EmptyForOverwrite();
    // The size is tested first, so an oversized answer is never parsed.
    if (text.size() > kMaxDocumentBytes || !Overwrite(result, text, "downloaded ads settings"))
      return false;
    // The raw text is stored rather than the merged record, so a later start merges it with the
    // local values of that time. The lambda owns a copy because it runs after this function has
    // returned. A failed write is logged and the settings stay in use.
    NextFrameCall::Add([text] {
      if (const auto status = Engine::CacheFiles::WriteText(settings_local_cache_file_name, text);
          !status)
        AdsManager::LogError(std::string("Ads settings cache ") + settings_local_cache_file_name +
                             ": " + status.Error());
    });
    // Load reads this time to decide whether the cache is still fresh.
    Utils::SetCurrentTimeToPref(time_stamp_remote_update_prefs);
    AdsManager::Log("AdsRemoteSettings loaded new version");
    Adopt(std::move(result), Source::Download, complete);
    return true;
  }
};

// Without a callback nothing is loaded. With one, it may run before this function returns, both on
// platforms without a download and with a fresh cache.
void AdsSettings::Load(Complete complete) {
  if (!complete) return;
  const Engine::RuntimePlatform platform = Engine::Application::Platform();
  if (!Downloads(platform)) {
    complete(settings());
    return;
  }
  AdsSettingsData result = AdsSettingsData::EmptyForOverwrite();
  const bool fresh = !Utils::HasTimePassed(
      time_stamp_remote_update_prefs,
      std::chrono::duration_cast<std::chrono::milliseconds>(kCacheLifetime), true);
  // TryLoadCache calls the callback only on success, so on failure it is still unused and can be
  // moved into the download routine below.
  if (fresh && TryLoadCache(result, complete)) return;
  RoutineHandler::Start(Download::Run(std::move(complete)));
}

// On failure result may be partly filled, so callers must discard it; the current record is
// unchanged.
bool AdsSettings::TryLoadCache(AdsSettingsData& result, const Complete& complete) {
  // A missing file is normal before the first download, hence no log line.
  if (!Engine::CacheFiles::Exists(settings_local_cache_file_name)) return false;
  std::string text;
  if (const auto status = Engine::CacheFiles::ReadText(settings_local_cache_file_name, text);
      !status) {
    AdsManager::LogError(std::string("Ads settings cache ") + settings_local_cache_file_name +
                         ": " + status.Error());
    return false;
  }
  if (text.size() > kMaxDocumentBytes || !Overwrite(result, text, settings_local_cache_file_name)) {
    Engine::Log::Warning(std::string(AdsManager::kTag) + "Ads settings cache " +
                         settings_local_cache_file_name + " is damaged and ignored");
    return false;
  }
  AdsManager::Log("AdsRemoteSettings loaded from cache");
  Adopt(std::move(result), Source::Cache, complete);
  return true;
}

void AdsSettings::Adopt(AdsSettingsData result, Source source, const Complete& complete) {
  // Must come before the assignment, since it reads the record about to be replaced. Changes made
  // through setters therefore survive wherever the document leaves a value undefined. With false,
  // a document whose provider list ends up empty does not take over the local providers.
  Overwrite(result, settings(), false);
  settings_ = std::move(result);
  // Record and source are both set before the callback, so code in it that asks AdsSettings sees
  // the new state.
  source_ = source;
  complete(*settings_);
}

Engine::Result<std::string> AdsSettings::BuildRemoteUrl(std::string_view location,
                                                        Engine::RuntimePlatform platform) {
  using R = Engine::Result<std::string>;
  const AdsSettingsData& local = settings();
  // rfind with position 0 tests the start of the string only. An empty address fails here too,
  // which is how a record without a server skips the download.
  if (local.remote_url.rfind("https://", 0) != 0)
    return R::Failure("the ads settings server address is not https: '" + local.remote_url + "'");
  std::string p = "9";
  // The request names platforms by digit: 1 for iPhone, 0 for Android.
  if (platform == Engine::RuntimePlatform::IPhonePlayer) p = "1";
  if (platform == Engine::RuntimePlatform::Android) p = "0";
  if (p == "9")
    AdsManager::LogError("Not supported platform for TOLM mediation " +
                         std::string(Engine::RuntimePlatformName(platform)));
  const std::string alias = ConstSettings::GetApplicationAlias(platform);
  if (alias.empty()) return R::Failure("The given key was not present: Alias");
  const std::string lang =
      Engine::Application::IsEditor() ? "English" : Engine::SystemInfo::Language();
  // The hash covers the unescaped alias, the platform digit and the salt, joined in that order,
  // while the bundle parameter carries the escaped alias.
  std::string url = local.remote_url + "/Scr/cas.php?platform=" + p +
                    "&bundle=" + Engine::Url::Escape(alias) +
                    "&hash=" + Utils::Md5Sum(alias + p + local.request_salt) + "&lang=" + lang;
  if (!location.empty()) url += "&country=" + std::string(location);
  return R::Success(std::move(url));
}

// Turns "?platform=0&hash=1f&lang=English" into "?platform=0&lang=English"; text without a hash
// comes back unchanged.
std::string AdsSettings::WithoutHash(std::string_view url) {
  std::string text(url);
  const std::size_t start = text.find("&hash=");
  if (start == std::string::npos) return text;
  // Searching from start + 1 skips the ampersand of the hash parameter itself. If none follows,
  // the hash is last and everything to the end goes.
  const std::size_t end = text.find('&', start + 1);
  text.erase(start, end == std::string::npos ? std::string::npos : end - start);
  return text;
}

// --- merging ---------------------------------------------------------------------------------

bool AdsSettings::Overwrite(AdsSettingsData& into, std::string_view json, std::string_view file) {
  // Empty text, a parse error or a root that is no object returns before into is changed.
  if (json.empty()) return false;
  const auto parsed = Engine::Json::Parse(json);
  if (!parsed) {
    AdsManager::LogError(std::string(file) + ": " + parsed.Error());
    return false;
  }
  const Engine::JsonPlace root(*parsed, file);
  if (!root.Value().is_object()) {
    AdsManager::LogError(std::string(file) + ": not an object");
    return false;
  }
  // Old entries go only when the document brings its own list; otherwise the present providers
  // stay.
  if (!into.providers.empty() && root.Value().contains("providers")) into.providers.clear();
  // Local-only members stay the record's, whatever the text says.
  const AdsSettingsData before = into;
  root.Fill(into);
  into.remote_url = before.remote_url;
  into.request_salt = before.request_salt;
  into.show_close_timeout = before.show_close_timeout;
  into.use_dummy_ads = before.use_dummy_ads;
  into.fake_sdk_fill = before.fake_sdk_fill;
  // Has to follow Fill, as it checks the numbers and indices that the document just wrote.
  Validate(into, file);
  // A "providers" key counts even if each entry in it was dropped as unknown; without the key,
  // into must already have had providers.
  return root.Value().contains("providers") || !into.providers.empty();
}

// Fills the gaps of d from local. A member not assigned here keeps what the document gave it.
void AdsSettings::Overwrite(AdsSettingsData& d, const AdsSettingsData& local,
                            bool overwriteOrderIfEmpty) {
  if (!d.providers.empty()) {
    if (!local.providers.empty()) {
      for (MediationInfo& entry : d.providers) {
        // Settings sent by the server win; an empty string takes those of the local entry with the
        // same net and label, the last one if several match.
        if (!entry.settings.empty()) continue;
        for (const MediationInfo& mine : local.providers)
          if (SameEntry(mine, entry)) entry.settings = mine.settings;
      }
      // An empty local order switches that ad type off, and the server cannot switch it on again.
      if (local.Banner.empty()) d.Banner.clear();
      if (local.Interstitial.empty()) d.Interstitial.clear();
      if (local.Rewarded.empty()) d.Rewarded.clear();
    }
    AddTargetAdToEnd(d);
  } else if (overwriteOrderIfEmpty) {
    // Providers and orders are copied together because the indices fit no other list.
    d.providers = local.providers;
    d.Banner = local.Banner;
    d.Interstitial = local.Interstitial;
    d.Rewarded = local.Rewarded;
    AddTargetAdToEnd(d);
  }
  if (d.admob_app_id.empty()) d.admob_app_id = local.admob_app_id;
  if (d.applovin_app_id.empty()) d.applovin_app_id = local.applovin_app_id;
  if (d.ironsource_app_id.empty()) d.ironsource_app_id = local.ironsource_app_id;
  if (d.children_tagged == 5) d.children_tagged = local.children_tagged;
  if (d.for_families == 5) d.for_families = local.for_families;
  if (d.ask_consent == 5) d.ask_consent = local.ask_consent;
  // Taken from local in each case, so a debug choice made on the device outlasts a download.
  d.debugMode = local.debugMode;
  // Zero is a real value and is kept; the -1 of an undefined record takes the local delay.
  if (d.interstitial_delay < 0) d.interstitial_delay = local.interstitial_delay;
  if (d.banner_refresh < 0) d.banner_refresh = local.banner_refresh;
  if (d.loadingMode == 255) d.loadingMode = local.loadingMode;
  // A document parsed into an undefined record has just the defaults in these members. Without the
  // copies, the adopted record would lose its server address and salt.
  d.remote_url = local.remote_url;
  d.request_salt = local.request_salt;
  d.show_close_timeout = local.show_close_timeout;
  d.use_dummy_ads = local.use_dummy_ads;
  d.fake_sdk_fill = local.fake_sdk_fill;
}

// Returns without a change if a house entry already carries the endless label or no order names a
// house entry.
void AdsSettings::AddTargetAdToEnd(AdsSettingsData& data) {
  std::vector<std::int32_t> house;
  for (std::size_t i = 0; i < data.providers.size(); ++i) {
    if (data.providers[i].net != kHouseNetwork) continue;
    if (data.providers[i].label == kEndlessLabel) return;
    house.push_back(static_cast<std::int32_t>(i));
  }
  const auto has_house = [&](const std::vector<std::int32_t>& order) {
    return std::any_of(order.begin(), order.end(), [&](std::int32_t i) {
      return std::find(house.begin(), house.end(), i) != house.end();
    });
  };
  const bool banner = has_house(data.Banner);
  const bool inter = has_house(data.Interstitial);
  const bool rewarded = has_house(data.Rewarded);
  if (!banner && !inter && !rewarded) return;
  // With two providers, the house one at index 1, Banner {1, 0} and Interstitial {0}: the new
  // entry gets index 2, Banner becomes {1, 0, 2} and Interstitial stays as it is.
  data.providers.push_back(EndlessEntry());
  const auto last = static_cast<std::int32_t>(data.providers.size() - 1);
  if (banner) data.Banner.push_back(last);
  if (inter) data.Interstitial.push_back(last);
  if (rewarded) data.Rewarded.push_back(last);
}

// --- options ---------------------------------------------------------------------------------

void AdsSettings::SetConsent(bool consent) {
  // Read before the next line overwrites the 2 that means waiting; afterwards the state could not
  // be told any more.
  const bool waiting = IsWaitConsentToInitialize();
  settings().ask_consent = consent ? 1 : 0;
  AdsManager::Log(std::string("Consent changed to ") + BoolText(consent));
  NotifyAll(listeners_, [&](IOptionsListener& l) { l.OnConsentChanged(consent); });
  if (!waiting) return;
  AdsManager::Log("Initialize on set first consent state");
  // Deferred by a frame, so the listeners have been told before ads start. A later consent change
  // does not come here again, as the stored value is then 0 or 1.
  NextFrameCall::Add(&AdsManager::ForceInitialize);
}

void AdsSettings::SetBannerRefreshDelayChecked(std::int32_t seconds) {
  // The fallback of -1 stands for no remote value; a remote 0 does not block the change either.
  if (Remote::GetRefreshBannerDelay(-1) > 0) {
    AdsManager::LogWarning("Banner Refresh failed to change as defined by RemoteSettings.");
    return;
  }
  SetBannerRefreshDelay(seconds);
}

void AdsSettings::SetBannerRefreshDelay(std::int32_t seconds) {
  // 5 becomes 10 and 40000 becomes 32767.
  seconds = std::clamp(seconds, 10, 32767);
  // Listeners hear of real changes only, and before the record is written: the new value is their
  // argument, while GetBannerRefreshDelay still returns the old one.
  if (seconds != settings().banner_refresh)
    NotifyAll(listeners_, [&](IOptionsListener& l) { l.OnBannerRefreshChanged(seconds); });
  settings().banner_refresh = seconds;
}

void AdsSettings::SetNativeDebug(bool debug) {
  AdsManager::LogWarning(std::string("Native debug mode changed to ") + BoolText(debug));
  settings().debugMode = debug;
  NotifyAll(listeners_, [&](IOptionsListener& l) { l.OnNativeDebugChanged(debug); });
}

// The mute state is kept outside the settings record, so merges do not affect it. Listeners are
// told through OnMuteAdSoundsChanged.
void AdsSettings::SetMutedAdSounds(bool muted) {
  Core::AdsInterop::SetMutedAdSounds(muted);
}

bool AdsSettings::IsMutedAdSounds() {
  return Core::AdsInterop::IsMutedAdSounds();
}

void AdsSettings::OnMuteAdSoundsChanged(bool muted) {
  AdsManager::Log(std::string("Mute ad changed to ") + BoolText(muted));
  NotifyAll(listeners_, [&](IOptionsListener& l) { l.OnMuteAdSoundsChanged(muted); });
}

// Listeners are told even if the mode is the same as before.
void AdsSettings::SetLoadingMode(std::uint8_t mode) {
  settings().loadingMode = mode;
  NotifyAll(listeners_, [&](IOptionsListener& l) { l.OnLoadingModeChanged(mode); });
}

void AdsSettings::SetInterstitialInterval(float seconds) {
  // Unlike the banner refresh, a remote 0 counts as set and blocks the change.
  if (Remote::GetInterstitialInterval(-1) >= 0) {
    AdsManager::LogWarning("Interstitial Interval failed to change as defined by RemoteSettings.");
    return;
  }
  settings().interstitial_delay = seconds;
}

// Null and repeated pointers are ignored. The list does not own its listeners, so each must be
// removed before it is destroyed, unless EndRun has cleared the list.
void AdsSettings::AddOptionsListener(IOptionsListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void AdsSettings::RemoveOptionsListener(IOptionsListener* listener) {
  std::erase(listeners_, listener);
}

std::string AdsSettings::FindAppIDForNetwork(std::string_view network) {
  const AdsSettingsData& s = settings();
  if (network == "AdMob") return s.admob_app_id;
  if (network == "AppLovin") return s.applovin_app_id;
  if (network == "IronSource") return s.ironsource_app_id;
  if (network == kHouseNetwork) return s.target_ad_root;
  return "";
}

// An unknown network name changes nothing, and FindAppIDForNetwork answers one with an empty
// string.
void AdsSettings::SetAppIdForNetwork(std::string_view network, std::string id) {
  AdsSettingsData& s = settings();
  if (network == "AdMob") s.admob_app_id = std::move(id);
  if (network == "AppLovin") s.applovin_app_id = std::move(id);
  if (network == "IronSource") s.ironsource_app_id = std::move(id);
  if (network == kHouseNetwork) s.target_ad_root = std::move(id);
}

std::string AdsSettings::FindDemoAppIDForNetwork(std::string_view network,
                                                 Engine::RuntimePlatform platform) {
  if (network == "AdMob" && platform == Engine::RuntimePlatform::IPhonePlayer)
    return "ca-app-pub-3940256099942544~1458002511";
  if (network == "AdMob" && platform == Engine::RuntimePlatform::Android)
    return "ca-app-pub-3940256099942544~3347511713";
  AdsManager::LogError("Not found Demo " + std::string(network) + " App Id for " +
                       std::string(Engine::RuntimePlatformName(platform)));
  return "";
}

Core::AdSize AdsSettings::GetDefaultBannerSize() {
  return settings().banner_size == Core::AdSizeName::Adaptive
             ? Core::AdSize::Adaptive_banner()
             : Core::AdSize::Standard_banner_320x50();
}

// --- content -------------------------------------------------------------------------------

bool AdsSettings::Content::IsTaggedForChildren() {
  // Undefined (5) reads as false, just like 0.
  return settings().children_tagged == 1;
}
bool AdsSettings::Content::IsDesignedForFamilies() {
  return settings().for_families == 1;
}
Core::ContentRating AdsSettings::Content::GetContentRating() {
  return settings().ratingFilter;
}
// Writing 0 or 1 makes the value defined, so a merge with a document that leaves it at 5 keeps
// this choice.
void AdsSettings::Content::SetTaggedForChildren(bool tagged) {
  settings().children_tagged = tagged ? 1 : 0;
  NotifyAll(content_listeners_, [&](IListener& l) { l.OnTaggedForChildrenChanged(tagged); });
}
void AdsSettings::Content::SetDesignedForFamilies(bool families) {
  settings().for_families = families ? 1 : 0;
  NotifyAll(content_listeners_, [&](IListener& l) { l.OnDesignedForFamiliesChanged(families); });
}
void AdsSettings::Content::SetContentRating(Core::ContentRating rating) {
  settings().ratingFilter = rating;
  NotifyAll(content_listeners_, [&](IListener& l) { l.OnRatingFilterChanged(rating); });
}
// Follows the rules of AddOptionsListener: no null, no duplicates, no ownership.
void AdsSettings::Content::AddFiltersListener(IListener* listener) {
  if (listener && std::find(content_listeners_.begin(), content_listeners_.end(), listener) ==
                      content_listeners_.end())
    content_listeners_.push_back(listener);
}
void AdsSettings::Content::RemoveFiltersListener(IListener* listener) {
  std::erase(content_listeners_, listener);
}

// Drops the pointers without deleting the listeners, and leaves the cache file and its time stamp
// in place for the next run.
void AdsSettings::EndRun() {
  settings_.reset();
  source_ = Source::Asset;
  listeners_.clear();
  content_listeners_.clear();
}

}  // namespace TOLM::ADS
