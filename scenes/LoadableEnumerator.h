#pragma once
#include "scenes/LoadableObject.h"

namespace TOLM::SceneManagement {

// A loadable around a given routine. Its progress is a saw-tooth of game time (it repeats every
// 3.33 seconds), since the routine reports none.
class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(std::shared_ptr<Engine::IRoutine> routine, std::string identifier);
  float progress() const override;

 protected:
  std::shared_ptr<Engine::IRoutine> GetInstruction() override { return routine_; }

 private:
  std::shared_ptr<Engine::IRoutine> routine_;
};

}  // namespace TOLM::SceneManagement
