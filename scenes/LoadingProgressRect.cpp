/*
 * Moves the bar's right edge with the progress: 0.25 puts the maximum anchor at (0.25, 1).
 */
#include "scenes/LoadingProgressRect.h"

#include "engine/ui/RectTransform.h"

namespace TOLM::SceneManagement {

void LoadingProgressRect::ShowProgress(float progress) {
  if (auto* rect = Engine::RectTransform::Of(*this)) rect->SetAnchorMax({progress, 1});
}

}  // namespace TOLM::SceneManagement
