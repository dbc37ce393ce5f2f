/*
 * Defines the interface for sending custom events and switching user tracking and device
 * statistics, reached through the one process-wide instance that Installable holds.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/Installable.h"

namespace Engine {

// A forward declaration is enough, because the Installable members that construct the fake are
// instantiated in its own source file.
class FakeEngineAnalytics;

using AnalyticsValue = std::variant<std::int32_t, float, std::string>;
using AnalyticsFields = std::map<std::string, AnalyticsValue, std::less<>>;

// The engine's built-in analytics.
class EngineAnalytics : public Installable<EngineAnalytics, FakeEngineAnalytics> {
 public:
  virtual ~EngineAnalytics() = default;

  // Empty fields send the event without a field map.
  virtual void CustomEvent(std::string_view name, const AnalyticsFields& fields) = 0;
  virtual void SetLimitUserTracking(bool limit) = 0;
  virtual void SetDeviceStatsEnabled(bool enabled) = 0;
};

extern template class Installable<EngineAnalytics, FakeEngineAnalytics>;

}  // namespace Engine
