/*
 * Assembles the run report by registering callbacks from the layers; no figures are gathered yet.
 * The callbacks run in this order whenever the report is built, each receiving the same JSON
 * object, so a contributor that extends another's part has to be added after it.
 */
#include "app/GameReport.h"

#include <nlohmann/json.hpp>

#include "ads/mediation/MediationReport.h"
#include "app/ProgressReport.h"
#include "audio/PlayingSoundsReport.h"
#include "debug/DebugReport.h"
#include "localization/LocalizationReport.h"
#include "scenes/AdsReport.h"
#include "scenes/LoaderReport.h"
#include "scenes/rateme/RateMeReport.h"
#include "services/ServicesReport.h"
#include "ui/PanelsReport.h"
#include "ui/PauseReport.h"

RunReport MakeGameReport() {
  RunReport report;
  report.AddContributor(&TOLM::SceneManagement::AddLoaderReport);
  report.AddContributor(&TOLM::AddPauseReport);
  report.AddContributor(&TOLM::AddPanelsReport);
  // Wrapped in a lambda because this function returns its value instead of writing into the
  // report.
  report.AddContributor(
      [](nlohmann::json& r) { r["playing_sounds"] = TOLM::Audio::PlayingSoundsReport(); });
  report.AddContributor(&AddProgressReport);
  report.AddContributor(&TOLM::Localization::AddLocalizationReport);
  report.AddContributor(&TOLM::AddServicesReport);
  report.AddContributor(&RateMePlugin::AddRateMeReport);
  report.AddContributor(&TOLM::SceneManagement::AddAdsReport);
  // Into the "ads" part made just before.
  report.AddContributor(&TOLM::ADS::Core::AddMediationReport);
  report.AddContributor(&TOLM::AddDebugReport);
  return report;
}
