/*
 * Connects ShowProgress to the loader's progress event while the view is enabled. Both methods
 * bind the same object and method, so the delegate removed on disable matches the one added on
 * enable.
 */
#include "scenes/LoadingProgressView.h"

#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

void LoadingProgressView::OnEnable() {
  SceneLoaderBase::OnLoadProgressChange(
      Engine::Delegate<void(float)>::Bind(this, &LoadingProgressView::ShowProgress));
}

void LoadingProgressView::OnDisable() {
  SceneLoaderBase::OnLoadProgressChange(
      Engine::Delegate<void(float)>::Bind(this, &LoadingProgressView::ShowProgress), false);
}

}  // namespace TOLM::SceneManagement
