/*
 * Makes the wait routine that a caller runs before a download. Each call creates a new one, either
 * with the default conditions or with the two passed in, which are moved into it.
 */
#include "scenes/NetworkReachabilityHandler.h"

#include <utility>

namespace TOLM::SceneManagement {

std::shared_ptr<WaitAllowInternet> NetworkReachabilityHandler::WaitAllowLoading() {
  return std::make_shared<WaitAllowInternet>();
}

std::shared_ptr<WaitAllowInternet> NetworkReachabilityHandler::WaitAllowLoading(
    WaitAllowInternet::Condition still_wait, WaitAllowInternet::Condition display_dialog) {
  return std::make_shared<WaitAllowInternet>(std::move(still_wait), std::move(display_dialog));
}

}  // namespace TOLM::SceneManagement
