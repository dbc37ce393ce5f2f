/*
 * Uses the reported load progress directly as the image's fill amount; an object without an image
 * ignores the report.
 */
#include "scenes/LoadingIndicator.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace TOLM::SceneManagement {

void LoadingIndicator::ShowProgress(float progress) {
  if (auto* image = GetComponent<Engine::Image>()) image->SetFillAmount(progress);
}

}  // namespace TOLM::SceneManagement
