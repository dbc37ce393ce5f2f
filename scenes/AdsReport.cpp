/*
 * Adds the advertising section to the run report and keeps the one figure it needs itself, the
 * interstitials shown while no level was loading. WatchAdsForReport connects the counter to the ad
 * events, so shows before that call are missing from the count. AddAdsReport only reads the
 * counter and the totals of the ads manager and scene loader.
 */
#include "scenes/AdsReport.h"

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "engine/runtime/RunState.h"
#include "foundation/AwakeStatic.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {
namespace {

int g_during_play = 0;
void ResetCount() {
  g_during_play = 0;
}
// Hands the reset to the run state, so the count can start again from zero.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "AdsReport", &ResetCount};

void NoteInterstitialShown() {
  if (!SceneLoaderBase::IsLoadingLevel()) ++g_during_play;
}

const char* SourceName(ADS::AdsSettings::Source source) {
  switch (source) {
    case ADS::AdsSettings::Source::Cache:
      return "cache";
    case ADS::AdsSettings::Source::Download:
      return "download";
    // Every source other than cache and download is reported as "asset".
    default:
      return "asset";
  }
}

}  // namespace

void WatchAdsForReport() {
  AwakeStatic::Done(typeid(AddAdsReport));
  ADS::Core::AdsInterop::OnInterstitialShown(&NoteInterstitialShown);
}

void AddAdsReport(nlohmann::json& report) {
  // Starting from an explicit object makes an empty offer list appear as {} instead of null.
  nlohmann::json offers = nlohmann::json::object();
  for (const auto& [name, count] : SceneLoaderBase::OfferCounts())
    offers[name] = {{"asked", count.asked},
                    {"skipped", count.skipped},
                    {"shown_no_ads", count.shown_no_ads},
                    {"show_with_ads", count.show_with_ads}};
  report["ads"] = {{"manager", AdsManager::ManagerName()},
                   {"settings_source", SourceName(ADS::AdsSettings::source())},
                   {"interstitials_shown", AdsManager::InterstitialsShown()},
                   {"interstitials_during_play", g_during_play},
                   {"rewarded_shown", AdsManager::RewardedShown()},
                   {"banner_visible", AdsManager::GetBannerVisible()},
                   {"offers_asked", offers}};
}

}  // namespace TOLM::SceneManagement
