/*
 * Builds and owns the ad mediation: one wrapper per network and one waterfall manager each for
 * banners, interstitials and rewarded ads. Create only schedules the load; the loaded settings are
 * filtered, turned into networks, then into waterfalls, and finally each waterfall is switched on
 * or off. The other calls pick a manager by ad type and answer false or empty while there is none.
 * The state is static and shared by all instances, so EndRun has to clear it between runs.
 */
#include "ads/mediation/MediationManager.h"

#include <algorithm>

#include "ads/AdsInterop.h"
#include "ads/AdsSettings.h"
#include "ads/mediation/BannerManager.h"
#include "ads/mediation/EntryBlocking.h"
#include "ads/mediation/InterstitialManager.h"
#include "ads/mediation/ProviderRegistry.h"
#include "ads/mediation/RewardedManager.h"
#include "engine/content/PrefsStore.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/LogException.h"

namespace TOLM::ADS::Core {
namespace {

using Mediation::NetworkWrapper;

const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "MediationManager",
                                               &MediationManager::EndRun};

std::string Tag() {
  return std::string(MediationManager::kTag);
}

// Only debugMode lets these lines through; problems that must show in every build go to
// Log::Warning directly.
void Info(const std::string& line) {
  if (MediationManager::Settings().debugMode) Engine::Log::Info(Tag() + line);
}

// Index into last_shown_; -1 marks a type without a waterfall, and callers must test for it before
// indexing.
int Slot(AdType type) {
  switch (type) {
    case AdType::Small:
      return 0;
    case AdType::Interstitial:
      return 1;
    case AdType::Rewarded:
      return 2;
    default:
      return -1;
  }
}

std::string_view RemoteKey(AdType type) {
  switch (type) {
    case AdType::Small:
      return "use_ad_banner";
    case AdType::Interstitial:
      return "use_ad_interstitial";
    default:
      return "use_ad_rewarded";
  }
}

}  // namespace

double MediationManager::Now() {
  return Engine::Time::RealtimeSinceStartup();
}

void MediationManager::EndRun() {
  for (auto* manager : {&banner_manager_, &interstitial_manager_, &rewarded_manager_}) {
    // Timers are stopped explicitly because reset only drops this reference; a manager still held
    // elsewhere would live on.
    if (*manager) (*manager)->StopTimers();
    manager->reset();
  }
  networks_.clear();
  settings_ = {};
  prepare_all_ = false;
  for (std::string& shown : last_shown_) shown.clear();
  last_shown_any_.clear();
  disabled_entries_.clear();
}

// Returns before any settings are loaded. Until the delayed load has built the waterfalls, showing
// fails and nothing counts as loaded.
std::shared_ptr<IAdsManager> MediationManager::Create() {
  DelayedCallHandler::DelayedCall(&LoadProvidersInfo, kLoadDelay);
  return std::make_shared<MediationManager>();
}

void MediationManager::LoadProvidersInfo() {
  AdsSettings::Load([](const AdsSettingsData& loaded) {
    // The loaded data is const, and dropping entries changes it, so the work is done on a copy.
    AdsSettingsData settings = loaded;
    DropDummyEntries(settings);
    CreateOrUpdateProviders(settings);
  });
}

// The three orders hold indexes into providers, so removing an entry means renumbering them. With
// providers Dummy, A, B the new indexes are -1, 0, 1, and the order 2, 0, 1 becomes 1, 0. Indexes
// outside the provider list are dropped on the way.
void MediationManager::DropDummyEntries(AdsSettingsData& settings) {
  if (settings.use_dummy_ads || Engine::Application::IsDebugBuild()) return;
  // A prefix test: any network whose name begins with "Dummy" counts.
  const auto dummy = [](const MediationInfo& info) { return info.net.rfind("Dummy", 0) == 0; };
  std::vector<std::int32_t> new_index(settings.providers.size(), -1);
  std::vector<MediationInfo> kept;
  for (std::size_t i = 0; i < settings.providers.size(); ++i) {
    if (dummy(settings.providers[i])) continue;
    new_index[i] = static_cast<std::int32_t>(kept.size());
    kept.push_back(std::move(settings.providers[i]));
  }
  settings.providers = std::move(kept);
  for (auto* order : {&settings.Banner, &settings.Interstitial, &settings.Rewarded}) {
    std::vector<std::int32_t> remapped;
    for (const std::int32_t k : *order)
      if (k >= 0 && static_cast<std::size_t>(k) < new_index.size() && new_index[k] >= 0)
        remapped.push_back(new_index[k]);
    *order = std::move(remapped);
  }
}

const std::string& MediationManager::LastShown(AdType type) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  const int slot = Slot(type);
  return slot < 0 ? kNone : last_shown_[slot];
}

void MediationManager::NoteShown(AdType type, const std::string& identifier) {
  const int slot = Slot(type);
  if (slot < 0) return;
  last_shown_[slot] = identifier;
  last_shown_any_ = identifier;
}

bool MediationManager::IsEntryDisabled(const MediationInfo& info) {
  return std::find(disabled_entries_.begin(), disabled_entries_.end(), info.identifier()) !=
         disabled_entries_.end();
}

void MediationManager::SetForcePrepareAllNetworksMode(bool on) {
  prepare_all_ = on;
  CallUpdateManagers();
}

// The map's transparent comparison allows the lookup without building a string. The pointer
// belongs to networks_ and may dangle after the next rebuild, so don't keep it.
Mediation::NetworkWrapper* MediationManager::FindProvider(std::string_view network) {
  const auto it = networks_.find(network);
  return it == networks_.end() ? nullptr : it->second.get();
}

AdBaseManager* MediationManager::GetManager(AdType type) {
  switch (type) {
    case AdType::Small:
      return banner_manager_.get();
    case AdType::Interstitial:
      return interstitial_manager_.get();
    case AdType::Rewarded:
      return rewarded_manager_.get();
    default:
      return nullptr;
  }
}

void MediationManager::CallUpdateManagers() {
  for (auto* manager :
       {banner_manager_.get(), interstitial_manager_.get(), rewarded_manager_.get()})
    if (manager) manager->UpdateStack();
}

// Never returns null: a missing factory, an exception or a null provider each give a wrapper that
// carries the reason instead of a provider.
std::shared_ptr<NetworkWrapper> MediationManager::CreateNetwork(const MediationInfo& entry) {
  const auto factory = Mediation::ProviderRegistry::Find(entry.net);
  if (!factory) {
    Info("Create [" + entry.net + "] provider class or method Create() are not found");
    return std::make_shared<NetworkWrapper>(entry, "mediation SDK not found");
  }
  std::shared_ptr<Mediation::IAdProvider> provider;
  try {
    provider = factory();
  } catch (const std::exception& e) {
    LogException(e, Tag() + "Create [" + entry.identifier() + "] canceled");
    return std::make_shared<NetworkWrapper>(entry, e.what());
  }
  if (!provider) {
    Engine::Log::Warning(Tag() + "Create [" + entry.identifier() + "] returned null");
    return std::make_shared<NetworkWrapper>(entry, "Create instance returned NULL");
  }
  return std::make_shared<NetworkWrapper>(std::move(provider), entry);
}

// Entries with the same network name share one wrapper, but PrepareSettings runs for each of them.
// The new map is built beside networks_, which is still needed to find wrappers to reuse; networks
// no longer listed disappear when the caller assigns the result.
std::map<std::string, std::shared_ptr<NetworkWrapper>, std::less<>> MediationManager::BuildNetworks(
    const AdsSettingsData& settings) {
  std::map<std::string, std::shared_ptr<NetworkWrapper>, std::less<>> next;
  // Cleared on each build, so an entry whose settings were malformed gets another chance with new
  // ones.
  disabled_entries_.clear();
  for (std::size_t i = 0; i < settings.providers.size(); ++i) {
    const MediationInfo& entry = settings.providers[i];
    if (entry.net.empty()) {
      Engine::Log::Warning(Tag() + "Create [index " + std::to_string(i) + "] are empty info");
      continue;
    }
    if (Mediation::IsBlocked(entry)) {
      Info("Create [" + entry.identifier() + "] in black list Remote Setting");
      next.try_emplace(entry.net,
                       std::make_shared<NetworkWrapper>(entry, "in black list Remote Setting"));
      continue;
    }
    auto found = next.find(entry.net);
    if (found == next.end()) {
      const auto old = networks_.find(entry.net);
      // Only a wrapper with a provider is carried over, which avoids creating that provider again;
      // a network that failed earlier is tried afresh.
      if (old != networks_.end() && old->second->provider) {
        // An entry without settings text leaves the wrapper's previous text in place.
        if (!entry.settings.empty()) old->second->info.settings = entry.settings;
        Info("Create [" + entry.identifier() + "] already");
        found = next.emplace(entry.net, old->second).first;
      } else {
        found = next.emplace(entry.net, CreateNetwork(entry)).first;
      }
    }
    NetworkWrapper& wrapper = *found->second;
    if (!wrapper.provider) continue;
    try {
      wrapper.provider->PrepareSettings(entry);
    } catch (const std::exception& e) {
      // The settings text is data: a malformed one only takes this entry out.
      Engine::Log::Warning(Tag() + "Create [" + entry.identifier() + "] skipped: " + e.what());
      // The entry is disabled by identifier, so the wrapper stays usable for the network's other
      // entries.
      disabled_entries_.push_back(entry.identifier());
    }
  }
  return next;
}

void MediationManager::CreateOrUpdateProviders(const AdsSettingsData& settings) {
  // Stored first because the waterfalls are built from a span over the member's providers, not
  // over the caller's argument.
  settings_ = settings;
  networks_ = BuildNetworks(settings_);
  const auto& providers = settings_.providers;
  // The cast holds because banner_manager_ is only ever filled from BannerManager::Create.
  auto banner = BannerManager::Create(settings_.Banner, providers,
                                      static_cast<BannerManager*>(banner_manager_.get()));
  auto interstitial =
      InterstitialManager::Create(settings_.Interstitial, providers, interstitial_manager_.get());
  auto rewarded = RewardedManager::Create(settings_.Rewarded, providers, rewarded_manager_.get());
  // The old managers are replaced only after all three new ones exist, since each was passed to
  // its successor as the previous one and has to be alive during that call.
  banner_manager_ = std::move(banner);
  interstitial_manager_ = std::move(interstitial);
  rewarded_manager_ = std::move(rewarded);
  Info("Initializing permitting status");
  // New waterfalls start disabled; the facade's switch says which run.
  if (dynamic_cast<MediationManager*>(AdsInterop::manager.get())) {
    AdsInterop::RefreshAdTypesStatus();
    return;
  }
  // The facade has no MediationManager to go through, so a temporary one applies the wanted types;
  // this works because the managers are shared by all instances.
  MediationManager self;
  const AdTypeFlags wanted = AdsInterop::GetEnabledAdTypes();
  for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded})
    self.SetEnabled(type, (wanted & FlagOf(type)) == FlagOf(type));
}

bool MediationManager::ShowAd(AdType type, const std::string& network) {
  AdBaseManager* manager = GetManager(type);
  return manager && manager->Show(network);
}

bool MediationManager::HideAd(AdType type) {
  AdBaseManager* manager = GetManager(type);
  return manager && manager->Hide();
}

bool MediationManager::IsAdLoaded(AdType type) {
  AdBaseManager* manager = GetManager(type);
  return manager && manager->IsReady();
}

bool MediationManager::IsEnabled(AdType type) {
  AdBaseManager* manager = GetManager(type);
  return manager && manager->enabled;
}

void MediationManager::SetEnabled(AdType type, bool enabled) {
  AdBaseManager* manager = GetManager(type);
  if (!manager) return;
  if (!enabled) {
    manager->Disable("");
  } else if (Engine::RemoteConfig::Current().GetBool(RemoteKey(type), true)) {
    manager->Enable();
  } else {
    manager->Disable("Ad type disabled by RemoteSettings");
  }
}

std::string MediationManager::GetInfoLastActiveAd(AdType type) {
  // Read from the preferences store rather than from last_shown_, which EndRun clears.
  return Engine::PrefsStore::GetString(std::string(kLastInfoPrefs) +
                                       std::string(Engine::EnumNames<AdType>::ToString(type)));
}

// The span views the manager's own storage, so use it at once and don't keep it across a rebuild.
std::span<const std::shared_ptr<AdAgent>> MediationManager::GetAdMediationStatus(AdType type) {
  const AdBaseManager* manager = GetManager(type);
  return manager ? manager->Slots() : std::span<const std::shared_ptr<AdAgent>>{};
}

std::span<const MediationInfo> MediationManager::GetAdMediationOrder(AdType type) {
  const AdBaseManager* manager = GetManager(type);
  return manager ? manager->Entries() : std::span<const MediationInfo>{};
}

}  // namespace TOLM::ADS::Core
