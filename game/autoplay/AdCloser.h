#pragma once
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/overlay/RecordingOverlay.h"
#include "game/autoplay/VirtualFinger.h"

// Closes a full-screen advertisement as a child would, once it has been on screen for a second:
// the acted-out native SDK's through its own close report, an in-app one (house card or test ad)
// by tapping its close button where it is drawn, after that button has appeared. A window's
// overlay answers the device and not the finger: there the in-app ad ends as its button would.
class AdCloser {
 public:
  static constexpr int kFramesOnScreen = 60;

  explicit AdCloser(VirtualFinger& finger) : finger_(finger) {}

  // Once per frame.
  void Step();
  // Ads closed by the SDK's report or gone after a tap on their close button.
  int Closed() const { return closed_; }
  // Of these, by a tap.
  int ClosedByTap() const { return closed_by_tap_; }

 private:
  // The centre of the drawn button that ends the shown in-app ad (bottom-left origin).
  static std::optional<Engine::Vector2> CloseButton();
  // The headless overlay, which tells where each widget is; none in a window.
  static const Engine::RecordingOverlay* Recorded();
  bool StepNative();
  void StepInApp();
  // After a tap: counts the close once the ad is gone; gives up after a second.
  void AwaitClose();

  VirtualFinger& finger_;
  int frames_shown_ = 0;
  int closed_ = 0;
  int closed_by_tap_ = 0;
  // A press is down at this point; it is lifted in the next frame.
  std::optional<Engine::Vector2> pressed_;
  bool tapped_ = false;
};
