#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/IRoutine.h"
#include "scenes/ILoadable.h"

namespace Engine {
class SceneOperation;
}

namespace TOLM::SceneManagement {

// A loadable around one asynchronous engine operation. Without an operation it is done at once.
// Made with std::make_shared (it is its own loading routine).
class LoadableAsyncOperation : public ILoadable,
                               public Engine::IRoutine,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Operation = std::shared_ptr<Engine::SceneOperation>;
  using Callback = std::function<void(const Operation&)>;

  explicit LoadableAsyncOperation(Operation operation);

  LoadableAsyncOperation& LoadForNextScene();
  // Called at once when already disposed, else when the operation completes.
  LoadableAsyncOperation& OnComplete(Callback callback);

  // The operation's hash code as decimal text; "" without an operation.
  std::string identifier() const override { return hashCode; }
  bool isDone() const override;
  float progress() const override;
  std::string GetProgressBytesString() const override { return ""; }
  std::shared_ptr<Engine::IRoutine> GetEnumerator() override { return shared_from_this(); }
  void Dispose() override { disposed = true; }

  bool Step() override { return !isDone(); }
  const Engine::Wait& Current() const override { return next_frame_; }
  void Reset() override { disposed = false; }

  Operation operation;
  bool disposed;
  bool started = false;
  std::string hashCode;

 private:
  Engine::Wait next_frame_;
};

}  // namespace TOLM::SceneManagement
