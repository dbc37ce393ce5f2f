#pragma once
#include <string_view>

#include "services/AnalyticsFields.h"

namespace TOLM {

// Hands analytics events to the engine's built-in analytics.
class EngineAnalyticsLog {
 public:
  // Start-up initialiser, before the first scene loads.
  static void Subscrbe();
  static void Log(std::string_view event_name, const AnalyticsFields& fields);
};

}  // namespace TOLM
