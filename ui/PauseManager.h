#pragma once
#include "engine/routine/Routine.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// The one global pause: time scale 0 while paused. A pause the player asked for survives
// advertisements and the application going to the background; theirs never ends it.
class PauseManager {
 public:
  static SafeEvent<bool> pauseEvent;

  // The player's pause.
  static void SetPause(bool pause) { SetPause(pause, true); }
  // `save_state` marks the pause as the player's.
  static void SetPause(bool pause, bool save_state);
  static void TogglePause() { SetPause(!IsPaused()); }
  static bool IsPaused() { return paused_; }
  static bool IsGamePaused() { return game_paused_; }

  static void OnPause(SafeEvent<bool>::Handler handler, bool subscribe = true);

  // Start-up initialiser: follows the advertisements and the application's background state.
  static void StaticAwake();
  // Called when the run ends: the next run starts unpaused and without listeners.
  static void EndRun();

 private:
  static Engine::Routine UpdateTimeScale();
  static void AdShown();
  static void AdClosed();
  static void ApplicationPaused(bool paused);

  static bool paused_;
  static bool game_paused_;
};

}  // namespace TOLM
