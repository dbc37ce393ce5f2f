/*
 * Runs several services once, then checks that AddServicesReport gathers their traces into one
 * JSON object. Analytics, notifications, the version check and opened addresses each keep their
 * own record of the run, and the report reads them afterwards, so the calls must come before it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/FakeJavaBridge.h"
#include "services/AnalyticsManager.h"
#include "services/CheckVersionModule.h"
#include "services/EngineAnalyticsLog.h"
#include "services/ExternalUrl.h"
#include "services/NativeNotifications.h"
#include "services/ServicesReport.h"
#include "tests/services/ServicesFixture.h"

namespace TOLM {
namespace {

using ServicesReportTest = ServicesFixture;

TEST_F(ServicesReportTest, TheReportCountsWhatTheServicesDidThisRun) {
  Engine::JavaBridge::InstallDefault().AddClass(NativeNotifications::kClassName);
  EngineAnalyticsLog::Subscrbe();
  harness.RunFrames(2);
  AnalyticsManager::Log("TOLM_AdShows");
  AnalyticsManager::Log("TOLM_AdShows");
  NativeNotifications::Builder("Flumo", "Come back")
      .TargetTime(Engine::DateTime::Utc(5000))
      .Build();
  CheckVersionModule::CompareVersion("1.3.0");
  ExternalUrl::Open("https://tolm.example");

  nlohmann::json report;
  AddServicesReport(report);
  const nlohmann::json& services = report["services"];
  // The test logs TOLM_AdShows twice; StartApplication is counted too, though the test does not
  // log it itself.
  EXPECT_EQ(services["analytics"]["dispatched"],
            (nlohmann::json{{"StartApplication", 1}, {"TOLM_AdShows", 2}}));
  EXPECT_EQ(services["analytics"]["service_client"], false);
  EXPECT_EQ(services["notifications_scheduled"]["count"], 1);
  // The target of 5000 milliseconds is five seconds after the Unix epoch.
  EXPECT_EQ(services["notifications_scheduled"]["latest"][0]["target"], "1970-01-01T00:00:05.000Z");
  EXPECT_EQ(services["version_check"]["store_version"], "1.3.0");
  // The offered 1.3.0 is compared with the fixture's running version 1.2.3.
  EXPECT_EQ(services["version_check"]["update_available"], true);
  EXPECT_TRUE(services["version_check"]["first_seen"].is_string());
  // CompareVersion was called directly, so no download check ran and there is no time to report.
  EXPECT_TRUE(services["version_check"]["last_check"].is_null());
  EXPECT_EQ(services["opened_urls"], (nlohmann::json{"https://tolm.example"}));
}

}  // namespace
}  // namespace TOLM
