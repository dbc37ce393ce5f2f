/*
 * Passes a button click to the scene loader, after resetting the analytics mode if asked.
 */
#include "scenes/GoToSceneButton.h"

#include "scenes/SceneLoader.h"
#include "services/AnalyticsManager.h"

namespace TOLM {

void GoToSceneButton::OnButtonClick() {
  if (resetGameMode) AnalyticsManager::game_mode = 0;
  SceneLoader::SwitchToScene(safeTarget.empty() ? SceneName(target) : safeTarget);
}

}  // namespace TOLM
