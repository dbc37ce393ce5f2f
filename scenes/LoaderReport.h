#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM::SceneManagement {

// Adds "loader_idle" and "fade_alpha" to the run report.
void AddLoaderReport(nlohmann::json& report);

}  // namespace TOLM::SceneManagement
