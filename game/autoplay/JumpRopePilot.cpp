/*
 * Taps JumpButton at a fixed beat, without looking at the rope, until the process is over or gone.
 */
#include "game/autoplay/JumpRopePilot.h"

#include "game/autoplay/OnScreen.h"
#include "game/jumprope/RopeJumpProcess.h"

namespace {

constexpr long kSceneFrames = 600;

bool Playing() {
  const RopeJumpProcess* process = RopeJumpProcess::GetInstance();
  return process && !process->IsOver();
}

}  // namespace

Engine::Routine JumpRopePilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return RopeJumpProcess::GetInstance() != nullptr; },
                              kSceneFrames, "the jump-rope game");
  while (Playing()) {
    if (const auto button = OnScreen::Control("JumpButton")) co_yield gestures.Tap(*button);
    // Stands outside the if so that frames still pass while the button is hidden; otherwise the
    // loop would turn without giving up control.
    co_yield Gestures::Frames(FRAMES_BETWEEN_TAPS);
  }
}
