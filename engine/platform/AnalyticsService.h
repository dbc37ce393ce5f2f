/*
 * Defines the interface for logging named events with typed parameters and for setting the current
 * screen.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/Installable.h"

namespace Engine {

class FakeAnalyticsService;

struct AnalyticsParameter {
  std::string name;
  // A default parameter holds the integer 0. Equality compares the held type too, so integer 1
  // differs from double 1.0.
  std::variant<std::int64_t, double, std::string> value;
  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// The client of the outside analytics service.
class AnalyticsService : public Installable<AnalyticsService, FakeAnalyticsService> {
 public:
  virtual ~AnalyticsService() = default;

  // No parameters sends the bare event.
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void SetCurrentScreen(std::string_view screen_name, std::string_view screen_class) = 0;
};

// Files including this header rely on one explicit instantiation defined elsewhere.
extern template class Installable<AnalyticsService, FakeAnalyticsService>;

}  // namespace Engine
