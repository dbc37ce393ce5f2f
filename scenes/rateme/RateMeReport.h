#pragma once
#include <nlohmann/json_fwd.hpp>

namespace RateMePlugin {

// `services.rate_me`: the stored answer counters and how often the question came up this run.
void AddRateMeReport(nlohmann::json& report);

}  // namespace RateMePlugin
