#pragma once
#include <memory>

#include "engine/routine/IRoutine.h"
#include "scenes/LoadableObject.h"

namespace TOLM::SceneManagement {

// Waits, a frame at a time, while its loadable is not done.
class LoadableObject::WaitUntilDone : public Engine::CustomInstruction {
 public:
  explicit WaitUntilDone(std::shared_ptr<const ILoadable> loadable)
      : loadable_(std::move(loadable)) {}
  bool KeepWaiting() override { return !loadable_->isDone(); }

 private:
  std::shared_ptr<const ILoadable> loadable_;
};

}  // namespace TOLM::SceneManagement
