/*
 * Forwards events from AnalyticsManager to the engine's analytics, reshaped by name. Subscrbe
 * limits user tracking and turns device statistics off before it registers Log, so both settings
 * are in place when the first subscribed event arrives. Start and close events lose their fields,
 * LogScreen keeps only its message under the key "screen", and other events carry all their
 * fields.
 */
#include "services/EngineAnalyticsLog.h"

#include <string>
#include <typeinfo>

#include "engine/platform/EngineAnalytics.h"
#include "foundation/AwakeStatic.h"
#include "services/AnalyticsManager.h"

namespace TOLM {
namespace {

// Texts, 32-bit integers and single floats go as they are; anything else as its text.
Engine::AnalyticsValue EngineValue(const AnalyticsFieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* number = std::get_if<float>(&value)) return *number;
  return AnalyticsValueText(value);
}

}  // namespace

void EngineAnalyticsLog::Subscrbe() {
  AwakeStatic::Done(typeid(EngineAnalyticsLog));
  Engine::EngineAnalytics& analytics = Engine::EngineAnalytics::Current();
  analytics.SetLimitUserTracking(true);
  analytics.SetDeviceStatsEnabled(false);
  AnalyticsManager::SubscribeLogEvent(&Log);
}

void EngineAnalyticsLog::Log(std::string_view event_name, const AnalyticsFields& fields) {
  Engine::EngineAnalytics& analytics = Engine::EngineAnalytics::Current();
  if (event_name == "CloseApplication" || event_name == "StartApplication") {
    analytics.CustomEvent(event_name, {});
    return;
  }
  if (event_name == "LogScreen") {
    // Without fields the event is dropped; with fields but no "message" it is sent with an empty
    // screen.
    if (fields.empty()) return;
    const AnalyticsFieldValue* message = FindAnalyticsField(fields, "message");
    analytics.CustomEvent(event_name,
                          {{"screen", message ? EngineValue(*message) : std::string()}});
    return;
  }
  Engine::AnalyticsFields converted;
  // A key that occurs twice keeps its later value.
  for (const AnalyticsField& field : fields) converted[field.key] = EngineValue(field.value);
  analytics.CustomEvent(event_name, converted);
}

}  // namespace TOLM
