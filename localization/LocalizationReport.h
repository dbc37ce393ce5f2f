#pragma once
#include <nlohmann/json_fwd.hpp>

namespace TOLM::Localization {

// Adds "language", "language_source", "text_table" {"source", "keys"} and "missing_texts" to the
// run report.
void AddLocalizationReport(nlohmann::json& report);

}  // namespace TOLM::Localization
