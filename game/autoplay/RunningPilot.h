#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays running well: taps the run button whenever Flumo has drifted back behind the point he
// starts from, a few frames apart so the bursts never carry him off the front, until the game is
// over.
class RunningPilot {
 public:
  // How far behind the start Flumo may drift before a tap.
  static constexpr float SLACK = 0.15f;
  // One burst carries him 0.45 units; a tap this often outruns the belt by a little.
  static constexpr int FRAMES_BETWEEN_TAPS = 10;

  static Engine::Routine Play(Gestures& gestures);
};
