#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM {

// Adds "services" to the run report: analytics, scheduled notifications, the version check and
// the opened addresses.
void AddServicesReport(nlohmann::json& report);

}  // namespace TOLM
