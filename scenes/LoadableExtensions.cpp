/*
 * Attaches a completion callback to a bare engine operation and returns a loadable for it,
 * rejecting a missing callback or operation.
 */
#include "scenes/LoadableExtensions.h"

#include "engine/scene/SceneOperation.h"
#include "foundation/ArgumentError.h"

namespace TOLM::SceneManagement {

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    const LoadableAsyncOperation::Operation& operation, LoadableAsyncOperation::Callback callback) {
  if (!callback) throw ArgumentError("callback", "A completion callback is required");
  if (!operation) throw ArgumentError("operation", "An operation is required");
  if (operation->IsDone()) {
    callback(operation);
    // A wrapper without an operation starts out disposed, so it reports done and a progress of 1.
    return std::make_shared<LoadableAsyncOperation>(nullptr);
  }
  auto wrapper = std::make_shared<LoadableAsyncOperation>(operation);
  wrapper->OnComplete(std::move(callback));
  return wrapper;
}

}  // namespace TOLM::SceneManagement
