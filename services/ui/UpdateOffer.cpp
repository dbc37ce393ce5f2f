/*
 * Hands the version check a callback that shows the update panel, so the check reaches the panel
 * without naming it. The panel's cancel action is set only when the callback is told to insist.
 */
#include "services/ui/UpdateOffer.h"

#include "engine/platform/Application.h"
#include "engine/runtime/StartupInitializers.h"
#include "services/CheckVersionModule.h"
#include "ui/WarningPanel.h"

namespace TOLM {

void UpdateOffer::RegisterStartup() {
  Engine::StartupInitializers::Register(
      Engine::StartupPhase::AfterSceneLoad, "UpdateOffer.Install",
      [] { CheckVersionModule::SetUpdateOffer(&UpdateOffer::Show); });
}

void UpdateOffer::Show(bool insist) {
  WarningPanel& panel = WarningPanel::ShowUpdateApplication();
  if (insist) panel.OnCancel([] { Engine::Application::Quit(); }, false);
}

}  // namespace TOLM
