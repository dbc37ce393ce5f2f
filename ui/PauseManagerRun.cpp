/*
 * Forwards the agent's destruction to PauseManager, which then resets its state.
 */
#include "ui/PauseManagerRun.h"

#include "ui/PauseManager.h"

namespace TOLM {

void PauseManagerRun::OnAgentDestroy() {
  PauseManager::EndRun();
}

}  // namespace TOLM
