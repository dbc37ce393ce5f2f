#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Scene.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsFields.h"

namespace TOLM {

// The one dispatcher of analytics events: checks the name and hands the event to every logger,
// on mobile platforms only. Its first logger also makes it follow scene changes and log the
// application's start.
class AnalyticsManager {
 public:
  using Logger = Engine::Delegate<void(std::string_view event_name, const AnalyticsFields& fields)>;

  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::string_view kTag = "Analytics ► ";

  // When above 0, appended to screen names. The game only ever resets it.
  static int game_mode;

  // Empty fields are the same as none.
  static void Log(std::string_view event_name, const AnalyticsFields& fields = {});
  static void Log(AnalyticsEvents event, const AnalyticsFields& fields = {});
  // False (logged) for a name holding a blank, ':' or '.'.
  static bool validateParam(std::string_view param);
  // "key:value;key:value" in the fields' order.
  static std::string ConvertFieldsToString(const AnalyticsFields& fields);

  static void SubscribeLogEvent(Logger logger);
  static void UnsubscribeLogEvent(const Logger& logger);

  // How many events reached the loggers this run, by name.
  static const std::map<std::string, int, std::less<>>& DispatchedByName();

  static void LogStartApplication();
  // A screen view named after the new scene.
  static void OnActiveSceneChanged(Engine::Scene current, Engine::Scene next);

  static void Reset();

 private:
  static void SetUp();
  static void Dispatch(std::string_view event_name, const AnalyticsFields& fields);
};

}  // namespace TOLM
