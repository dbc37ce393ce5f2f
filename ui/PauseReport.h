#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM {

// Adds "paused" and "time_scale" to the run report.
void AddPauseReport(nlohmann::json& report);

}  // namespace TOLM
