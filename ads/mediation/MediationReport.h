#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM::ADS::Core {

// Adds to the run report's "ads" what the mediation holds: "waterfalls", per ad type its
// entries in order with each slot's status (and why it is not usable) and the entry shown last,
// and "last_shown", the entry shown last of any type. Nothing while another manager is active.
void AddMediationReport(nlohmann::json& report);

}  // namespace TOLM::ADS::Core
