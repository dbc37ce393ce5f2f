#pragma once
#include "scenes/LoadingProgressView.h"

namespace TOLM::SceneManagement {

// A bar that grows from the left: the rectangle's maximum anchor follows the load progress.
class LoadingProgressRect : public LoadingProgressView {
 protected:
  void ShowProgress(float progress) override;
};

}  // namespace TOLM::SceneManagement
