/*
 * Reports the pause flag, which also covers pauses by advertisements, beside the engine's actual
 * time scale.
 */
#include "ui/PauseReport.h"

#include <nlohmann/json.hpp>

#include "engine/time/Time.h"
#include "ui/PauseManager.h"

namespace TOLM {

void AddPauseReport(nlohmann::json& report) {
  report["paused"] = PauseManager::IsPaused();
  report["time_scale"] = Engine::Time::TimeScale();
}

}  // namespace TOLM
