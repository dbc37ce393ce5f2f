#include "scenes/GoToSceneButton.h"

#include "scenes/SceneLoader.h"

namespace TOLM {

void GoToSceneButton::OnButtonClick() {
  SceneLoader::SwitchToScene(safeTarget.empty() ? SceneName(target) : safeTarget);
}

}  // namespace TOLM
