#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/FakeJavaBridge.h"

namespace TOLM::ADS::Android {

// The native ads SDK acted out on the recording Java bridge, for desktop runs of the Android
// paths: with `fill` every type is ready and every show is reported shown at once; the shown
// full-screen ad stays up until CloseShown (or ClickShown, FailShown) reports on it, as a player
// closing it would.
class FakeNativeAdsSdk {
 public:
  // Teaches the bridge the SDK's classes and the engine's current activity.
  static void Install(Engine::FakeJavaBridge& java, bool fill);

  // The full-screen ad on screen now, if any.
  static bool HasShown();
  static void ClickShown();
  // A rewarded ad is watched to the end first.
  static void CloseShown();
  static void FailShown(const std::string& message);
  // Sends a status text to the registered status listener, as the SDK does on a change.
  static void ReportStatus(const std::string& json);

  static int ShowCount();
  static void EndRun();
};

}  // namespace TOLM::ADS::Android
