/*
 * Lets a scene switch wait for an engine operation by polling it: each step checks isDone and
 * yields until the operation ends or the wrapper is disposed.
 */
#include "scenes/LoadableAsyncOperation.h"

#include "engine/scene/SceneOperation.h"
#include "foundation/ArgumentError.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

// The later initializers read the member, since the parameter has been moved from. This relies on
// operation being declared before disposed and hashCode.
LoadableAsyncOperation::LoadableAsyncOperation(Operation op)
    : operation(std::move(op)),
      disposed(operation == nullptr),
      hashCode(operation ? std::to_string(std::hash<Operation>{}(operation)) : "") {}

bool LoadableAsyncOperation::isDone() const {
  return disposed || !operation || operation->IsDone();
}

float LoadableAsyncOperation::progress() const {
  return operation ? operation->Progress() : 1.0f;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback callback) {
  if (!callback) throw ArgumentError("onComplete", "A completion callback is required");
  if (disposed) {
    // After Dispose the operation is passed on as it is, and without one the callback receives
    // null.
    callback(operation);
    return *this;
  }
  // Weak: the operation keeps its handlers, and must not keep itself.
  operation->completed.Add(
      [weak = std::weak_ptr(operation), callback = std::move(callback)] { callback(weak.lock()); });
  return *this;
}

}  // namespace TOLM::SceneManagement
