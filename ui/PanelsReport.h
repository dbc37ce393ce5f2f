#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM {

// Adds "panels" (the dialogue panels open, in the order they opened) and "quit_requested" (the
// game asked the application to end) to the run report.
void AddPanelsReport(nlohmann::json& report);

}  // namespace TOLM
