#pragma once
#include "scenes/LoadingProgressView.h"

namespace TOLM::SceneManagement {

// Writes the load progress into its text as a percentage with one decimal ("45.0 %").
class LoadingPercent : public LoadingProgressView {
 protected:
  void ShowProgress(float progress) override;
};

}  // namespace TOLM::SceneManagement
