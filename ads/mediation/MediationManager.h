#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsSettingsData.h"
#include "ads/IAdsManager.h"
#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/IAdsInternalManager.h"
#include "ads/mediation/NetworkWrapper.h"

namespace TOLM::ADS::Core {

class BannerManager;

// The system's own mediation, the active ads manager everywhere but Android: turns each
// arrival of ads settings into provider networks and the three type waterfalls, and dispatches
// the facade's calls to them.
class MediationManager final : public IAdsManager, public Mediation::IAdsInternalManager {
 public:
  static constexpr std::string_view kLastInfoPrefs = "lastadsinfoshowmediation";
  static constexpr std::string_view kTag = "[Ads] ";
  // Real seconds from start-up to the first settings load.
  static constexpr float kLoadDelay = 1.0f;

  // The active manager the ads manager installs on every platform but Android; loads the ads
  // settings a moment later.
  static std::shared_ptr<IAdsManager> Create();
  // Every arrival of settings (cached or local first, downloaded later) rebuilds the waterfalls.
  static void LoadProvidersInfo();
  // The test network's entries stay only in debug builds or with the settings' `use_dummy_ads`.
  static void DropDummyEntries(AdsSettingsData& settings);

  // May come more than once; networks and slots of entries that stay are kept.
  static void CreateOrUpdateProviders(const AdsSettingsData& settings);
  static Mediation::NetworkWrapper* FindProvider(std::string_view network);
  static AdBaseManager* GetManager(AdType type);
  static void CallUpdateManagers();
  // The current ads settings record.
  static const AdsSettingsData& Settings() { return settings_; }
  // Keeps every entry requesting (the hidden window's switch).
  static bool forcePrepareAllNetworksMode() { return prepare_all_; }
  static void SetForcePrepareAllNetworksMode(bool on);
  // The clock of every ad timer: real time, so a paused game does not stop them.
  static double Now();
  // A slot of this type put its ad on screen; "" when none did in this run.
  static const std::string& LastShown(AdType type);
  // Of any type.
  static const std::string& LastShown() { return last_shown_any_; }
  static void NoteShown(AdType type, const std::string& identifier);
  // An entry whose provider refused its settings text; it never loads.
  static bool IsEntryDisabled(const MediationInfo& info);
  // Forgets networks, waterfalls and settings.
  static void EndRun();

  bool ShowAd(AdType type, const std::string& network) override;
  bool HideAd(AdType type) override;
  bool IsAdLoaded(AdType type) override;
  bool IsEnabled(AdType type) override;
  void SetEnabled(AdType type, bool enabled) override;
  void SetMutedAdSounds(bool) override {}

  std::string GetInfoLastActiveAd(AdType type) override;
  std::span<const std::shared_ptr<AdAgent>> GetAdMediationStatus(AdType type) override;
  std::span<const MediationInfo> GetAdMediationOrder(AdType type) override;

 private:
  static std::map<std::string, std::shared_ptr<Mediation::NetworkWrapper>, std::less<>>
  BuildNetworks(const AdsSettingsData& settings);
  static std::shared_ptr<Mediation::NetworkWrapper> CreateNetwork(const MediationInfo& entry);

  static inline AdsSettingsData settings_;
  static inline bool prepare_all_ = false;
  static inline std::string last_shown_[3];
  static inline std::string last_shown_any_;
  static inline std::vector<std::string> disabled_entries_;
  static inline std::map<std::string, std::shared_ptr<Mediation::NetworkWrapper>, std::less<>>
      networks_;
  static inline std::shared_ptr<AdBaseManager> banner_manager_, interstitial_manager_,
      rewarded_manager_;
};

}  // namespace TOLM::ADS::Core
