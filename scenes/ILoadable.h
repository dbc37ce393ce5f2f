#pragma once
#include <memory>
#include <string>

#include "engine/routine/IRoutine.h"

namespace TOLM::SceneManagement {

// Content loaded by a routine of its own, which a scene switch can wait for behind the dark
// screen.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual std::string identifier() const = 0;
  virtual bool isDone() const = 0;
  // 0..1
  virtual float progress() const = 0;
  // Downloaded and total bytes, or empty.
  virtual std::string GetProgressBytesString() const = 0;
  // The loading routine the scene loader runs; none when there is nothing to run.
  virtual std::shared_ptr<Engine::IRoutine> GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

}  // namespace TOLM::SceneManagement
