/*
 * Waits for the game, then taps the green pedal and pauses, until the controller is gone or the
 * game is over. The pedal is chosen anew for every tap, so the pilot follows the game's state
 * rather than counting strokes itself.
 */
#include "game/autoplay/ExersizeBikePilot.h"

#include "game/autoplay/OnScreen.h"
#include "game/exercisebike/GameController.h"
#include "game/indicators/PedalController.h"

namespace {

constexpr long kSceneFrames = 600;

bool Playing() {
  const GameController* game = GameController::GetInstance();
  return game && !game->IsOver();
}

// The pedal shown green, as a child sees it.
const char* GreenPedal() {
  const GameController* game = GameController::GetInstance();
  const PedalController* left = game ? game->pedals[GameController::LEFT].Get() : nullptr;
  // Only the left pedal is asked; a missing or inactive one means the right.
  return left && left->IsActive() ? "LeftPedal" : "RightPedal";
}

}  // namespace

Engine::Routine ExersizeBikePilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return GameController::GetInstance() != nullptr; }, kSceneFrames,
                              "the exercise-bike game");
  while (Playing()) {
    if (const auto pedal = OnScreen::Control(GreenPedal())) co_yield gestures.Tap(*pedal);
    co_yield Gestures::Frames(FRAMES_BETWEEN_STROKES);
  }
}
