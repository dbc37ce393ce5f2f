/*
 * Puts the loader's state into the run report: "loader_idle" is false while a scene switch is
 * loading, and the fade's alpha is read at the call.
 */
#include "scenes/LoaderReport.h"

#include <nlohmann/json.hpp>

#include "foundation/ServiceFade.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

void AddLoaderReport(nlohmann::json& report) {
  report["loader_idle"] = !SceneLoaderBase::IsLoadingLevel();
  report["fade_alpha"] = ServiceFade::CurrentAlpha();
}

}  // namespace TOLM::SceneManagement
