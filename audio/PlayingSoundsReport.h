#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM::Audio {

// Every playing channel as {"group", "clip", "loop"} (loop: it repeats without end), group by
// group; empty before the controller has started.
nlohmann::json PlayingSoundsReport();

}  // namespace TOLM::Audio
