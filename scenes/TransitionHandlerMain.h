#pragma once
#include "scenes/TransitionHandler.h"

namespace TOLM::SceneManagement {

// The default switch: darken, offers, resources, load the target, reveal.
class TransitionHandlerMain : public TransitionHandler {
 public:
  TransitionHandlerMain(std::string target_scene, float duration,
                        Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);

  Engine::LoadSceneMode scene_load_mode;

 protected:
  void PrepareTransition() override;
  void OnScreenDark() override;
  Engine::Routine LoadAction() override;
};

}  // namespace TOLM::SceneManagement
