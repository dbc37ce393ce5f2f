/*
 * Translates dispatched events into calls on the engine's current analytics client. Log,
 * subscribed to AnalyticsManager, picks the call by name: start and close go without parameters,
 * LogScreen becomes a screen change, and the others carry one converted parameter per field. The
 * client is looked up for each event, so Log holds no reference to one that was replaced.
 */
#include "services/AnalyticsServiceLog.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "foundation/AwakeStatic.h"
#include "foundation/LogException.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsUploader.h"
#include "services/Utf8Cut.h"

namespace TOLM {
namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // Text of blanks only ends here; substr from npos would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct ParameterValue {
  using Result = decltype(Engine::AnalyticsParameter::value);
  Result operator()(std::monostate) const { return std::int64_t{0}; }
  // Integers pass through 32 bits, as the client's integer parameters are read back.
  Result operator()(std::int32_t number) const { return std::int64_t{number}; }
  Result operator()(std::int64_t number) const {
    // Only the low 32 bits survive: 4294967297 becomes 1.
    return std::int64_t{static_cast<std::int32_t>(number)};
  }
  Result operator()(float number) const { return double{number}; }
  Result operator()(double number) const { return number; }
  // Takes text and bool. For bool the template is an exact match and so wins over the int32
  // overload, which would need a promotion; true is sent as "True" and not as 1.
  template <class T>
  Result operator()(const T& other) const {
    return std::string(
        Utf8Cut(Trimmed(AnalyticsValueText(other)), AnalyticsServiceLog::param_value_length_limit));
  }
};

Engine::AnalyticsParameter ParameterOf(const AnalyticsField& field) {
  return {field.key, std::visit(ParameterValue{}, field.value)};
}

}  // namespace

void AnalyticsServiceLog::Subscribe() {
  AwakeStatic::Done(typeid(AnalyticsServiceLog));
  // The client is installed before the subscription, so no event reaches Log ahead of it.
  AnalyticsUploader::InstallFromSettings();
  AnalyticsManager::SubscribeLogEvent(&Log);
}

std::vector<Engine::AnalyticsParameter> AnalyticsServiceLog::Parameters(
    const AnalyticsFields& fields) {
  std::vector<Engine::AnalyticsParameter> parameters;
  parameters.reserve(fields.size());
  for (const AnalyticsField& field : fields) parameters.push_back(ParameterOf(field));
  return parameters;
}

void AnalyticsServiceLog::Log(std::string_view event_name, const AnalyticsFields& fields) {
  try {
    Engine::AnalyticsService& client = Engine::AnalyticsService::Current();
    const std::string_view name = event_name.substr(0, event_param_name_limit);
    if (name == "CloseApplication" || name == "StartApplication") {
      client.LogEvent(name, {});
    } else if (name == "LogScreen") {
      const AnalyticsFieldValue* message = FindAnalyticsField(fields, "message");
      client.SetCurrentScreen(message ? AnalyticsValueText(*message) : "", kScreenClass);
    } else {
      client.LogEvent(name, Parameters(fields));
    }
  } catch (const std::exception& failure) {
    LogException(failure, "Analytics service");
  }
}

}  // namespace TOLM
