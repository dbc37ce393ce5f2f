#pragma once
#include "engine/core/Component.h"

namespace TOLM::SceneManagement {

// Shows the load progress of scene switches while enabled.
class LoadingProgressView : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // 0..1
  virtual void ShowProgress(float progress) = 0;
};

}  // namespace TOLM::SceneManagement
