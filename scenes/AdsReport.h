#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM::SceneManagement {

// Start-up: notes every interstitial shown while no scene switch runs (none ever should be).
void WatchAdsForReport();
// Adds "ads" to the run report: the active manager, where the settings came from, the shows,
// the banner and how each offer answered.
void AddAdsReport(nlohmann::json& report);

}  // namespace TOLM::SceneManagement
