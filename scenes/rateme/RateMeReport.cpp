/*
 * Copies RateMeModule's counters and verdict as they stand at the call; an earlier `rate_me` entry
 * is replaced, while the rest of `services` stays untouched.
 */
#include "scenes/rateme/RateMeReport.h"

#include <nlohmann/json.hpp>

#include "scenes/rateme/RateMeModule.h"

namespace RateMePlugin {

void AddRateMeReport(nlohmann::json& report) {
  report["services"]["rate_me"] = {
      {"positive", RateMeModule::PositiveCount()},
      {"negative", RateMeModule::NegativeCount()},
      {"closed", RateMeModule::ClosedCount()},
      {"shown_this_run", RateMeModule::ShownThisRun()},
      {"may_show_again", RateMeModule::IsValidEvaluation()},
  };
}

}  // namespace RateMePlugin
