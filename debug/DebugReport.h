#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM {

// Adds "debug" to the run report: whether the hidden window is open (`hidden_window_open`) and
// the test overlay on (`test_overlay_on`), and the errors the overlay captured
// (`captured_errors`).
void AddDebugReport(nlohmann::json& report);

}  // namespace TOLM
