#pragma once
#include <memory>
#include <string>

#include "scenes/WaitAllowInternet.h"

namespace TOLM::SceneManagement {

// Waits for a network before a download: the caller runs the routine and goes on when it ends
// (asking `Allowed()` whether the network came).
class NetworkReachabilityHandler {
 public:
  // The run's Wi-Fi-only switch, shared with every wait.
  static inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading();
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(
      WaitAllowInternet::Condition IsStillWaitReachable,
      WaitAllowInternet::Condition isDisplayDialog);
  static std::string LangTextWaitNetworcConnection() {
    return WaitAllowInternet::LangTextWaitNetworcConnection();
  }
};

}  // namespace TOLM::SceneManagement
