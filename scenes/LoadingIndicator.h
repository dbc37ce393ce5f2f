#pragma once
#include "scenes/LoadingProgressView.h"

namespace TOLM::SceneManagement {

// Fills its image as far as the load has come.
class LoadingIndicator : public LoadingProgressView {
 protected:
  void ShowProgress(float progress) override;
};

}  // namespace TOLM::SceneManagement
