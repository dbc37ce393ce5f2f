/*
 * Waits for the controller, then alternates a tap on PullUpButton with a short pause until the
 * game is over or its controller is gone. If the wait timed out and there is still no controller,
 * the loop is skipped.
 */
#include "game/autoplay/HorizontalBarPilot.h"

#include "game/autoplay/OnScreen.h"
#include "game/horizontalbar/PullingUpController.h"

namespace {

constexpr long kSceneFrames = 600;

bool Playing() {
  const PullingUpController* controller = PullingUpController::GetInstance();
  return controller && !controller->IsOver();
}

}  // namespace

Engine::Routine HorizontalBarPilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return PullingUpController::GetInstance() != nullptr; },
                              kSceneFrames, "the horizontal-bar game");
  // Taps before Flumo hangs change nothing, as a child's would.
  while (Playing()) {
    if (const auto button = OnScreen::Control("PullUpButton")) co_yield gestures.Tap(*button);
    co_yield Gestures::Frames(FRAMES_BETWEEN_TAPS);
  }
}
