/*
 * Gathers what the services did into one JSON object under the "services" key of the caller's
 * report. Each helper builds one section from its service's static getters, the prefs store or the
 * application's list of opened addresses. The store version and its two times come from the prefs,
 * so they may stem from an earlier run.
 */
#include "services/ServicesReport.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/PrefsStore.h"
#include "engine/format/NumberText.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "foundation/DateTimeBinary.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsUploader.h"
#include "services/CheckVersionModule.h"
#include "services/NativeNotifications.h"

namespace TOLM {
namespace {

constexpr std::size_t kUrlsKept = 32;

nlohmann::json AnalyticsReport() {
  nlohmann::json analytics;
  // Set first so that a run without events reports an empty object, not a missing key.
  analytics["dispatched"] = nlohmann::json::object();
  for (const auto& [name, count] : AnalyticsManager::DispatchedByName())
    analytics["dispatched"][name] = count;
  const AnalyticsServiceClient* client = AnalyticsUploader::Client();
  // Off while the settings name no endpoint: nothing is then queued to be sent.
  analytics["service_client"] = client != nullptr;
  // Without a client the three counters are 0, so "service_client" is what tells switched off from
  // idle.
  analytics["queued_unsent"] = client ? client->QueuedCount() : 0;
  analytics["sent"] = client ? client->SentCount() : 0;
  analytics["dropped"] = client ? client->DroppedCount() : 0;
  return analytics;
}

nlohmann::json NotificationsReport() {
  nlohmann::json list = nlohmann::json::array();
  for (const NativeNotifications::Scheduled& entry : NativeNotifications::ScheduledThisRun())
    list.push_back({{"title", entry.title},
                    {"target", Engine::DateTime::Utc(entry.targetTime).ToIso8601()},
                    {"repeat_ms", entry.repeatRate}});
  // After 20 scheduled notifications "count" is 20 while "latest" holds the last 16.
  return {{"count", NativeNotifications::ScheduledCount()}, {"latest", std::move(list)}};
}

// A time kept by the prefs store, as ISO text; null when absent or unreadable.
nlohmann::json StoredTime(std::string_view key) {
  const auto value = Engine::NumberText::Parse<long long>(Engine::PrefsStore::GetString(key));
  if (!value) return nullptr;
  // Decoding uses the device's present offset from UTC, not one kept with the stored time.
  const auto time = DateTimeBinary::Decode(*value, Engine::Clock::LocalNow().OffsetMinutes());
  return time ? nlohmann::json(time->ToIso8601()) : nlohmann::json(nullptr);
}

// "update_available" is worked out against the running version, so it can be false while
// "store_version" is filled, as right after an update.
nlohmann::json VersionCheckReport() {
  const std::string stored = Engine::PrefsStore::GetString(CheckVersionModule::kVersionKey);
  return {
      {"state",
       Engine::EnumNames<CheckVersionModule::State>::ToString(CheckVersionModule::LastState())},
      {"update_available", CheckVersionModule::IsAvailableUpdateApp()},
      {"offers_shown", CheckVersionModule::OffersShown()},
      {"insisted", CheckVersionModule::LastOfferInsisted()},
      {"store_version", stored.empty() ? nlohmann::json(nullptr) : nlohmann::json(stored)},
      {"last_check", StoredTime(CheckVersionModule::kLastCheckKey)},
      {"first_seen", StoredTime(CheckVersionModule::kFirstSeenKey)},
  };
}

nlohmann::json OpenedUrls() {
  const auto& urls = Engine::Application::OpenedUrls();
  // Keeps the newest 32: with 40 addresses the copy starts at index 8. The comparison guards the
  // unsigned subtraction, which would wrap for a shorter list.
  const std::size_t first = urls.size() > kUrlsKept ? urls.size() - kUrlsKept : 0;
  return nlohmann::json(
      std::vector<std::string>(urls.begin() + static_cast<std::ptrdiff_t>(first), urls.end()));
}

}  // namespace

void AddServicesReport(nlohmann::json& report) {
  // Replaces whatever the report already held under this key; its other keys stay.
  report["services"] = {
      {"analytics", AnalyticsReport()},
      {"notifications_scheduled", NotificationsReport()},
      {"version_check", VersionCheckReport()},
      {"opened_urls", OpenedUrls()},
  };
}

}  // namespace TOLM
