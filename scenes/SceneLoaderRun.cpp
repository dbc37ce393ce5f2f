/*
 * Hands the end of the run's agent object on to the loader's static clean-up.
 */
#include "scenes/SceneLoaderRun.h"

#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

void SceneLoaderRun::OnAgentDestroy() {
  SceneLoaderBase::EndRun();
}

}  // namespace TOLM::SceneManagement
