#pragma once
#include <memory>

#include "scenes/LoadableAsyncOperation.h"

namespace TOLM::SceneManagement {

class LoadableExtensions {
 public:
  // Calls back at once when the operation is done (and the wrapper is done too), else when it
  // completes.
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(
      const LoadableAsyncOperation::Operation& operation,
      LoadableAsyncOperation::Callback callback);
};

}  // namespace TOLM::SceneManagement
