/*
 * Fills the "debug" entry of the run report from the open hidden window and the TestHelper found
 * in the service container.
 */
#include "debug/DebugReport.h"

#include <nlohmann/json.hpp>

#include "debug/HiddenWindow.h"
#include "debug/TestHelper.h"
#include "engine/core/SceneObject.h"
#include "foundation/ServiceContainer.h"

namespace TOLM {

void AddDebugReport(nlohmann::json& report) {
  // Null when the container has no such component, which reads as overlay off and 0 errors.
  const TestHelper* helper = ServiceContainer::Container().GetComponent<TestHelper>();
  report["debug"] = {{"hidden_window_open", HiddenWindow::Current() != nullptr},
                     {"test_overlay_on", helper != nullptr},
                     {"captured_errors", helper ? helper->errorsCount : 0}};
}

}  // namespace TOLM
