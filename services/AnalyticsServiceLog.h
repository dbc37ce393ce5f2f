#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/platform/AnalyticsService.h"
#include "services/AnalyticsFields.h"

namespace TOLM {

// Hands analytics events to the outside analytics service's client.
class AnalyticsServiceLog {
 public:
  static constexpr std::size_t event_param_name_limit = 40;
  static constexpr std::size_t param_value_length_limit = 100;
  static constexpr std::string_view kScreenClass = "game.scene";

  // Start-up initialiser, after the start scene has loaded. Installs the HTTPS client when the
  // project settings name an endpoint.
  static void Subscribe();
  static void Log(std::string_view event_name, const AnalyticsFields& fields);

  // One parameter per field, in order.
  static std::vector<Engine::AnalyticsParameter> Parameters(const AnalyticsFields& fields);
};

}  // namespace TOLM
