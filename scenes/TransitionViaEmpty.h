#pragma once
#include "scenes/TransitionHandler.h"

namespace TOLM::SceneManagement {

// A switch that unloads the scene being left into an empty scene before the offers and the load.
class TransitionViaEmpty : public TransitionHandler {
 public:
  explicit TransitionViaEmpty(std::string target_scene);

  std::string current_scene;  // the scene being left

 protected:
  void PrepareTransition() override;
  void OnScreenDark() override;
  Engine::Routine LoadAction() override;

 private:
  Engine::Routine LeaveForEmptyScene();
};

}  // namespace TOLM::SceneManagement
