#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays kick boxing well: whenever the conveyor stops with a green icon over the bag, hits it
// with the right kind: the matching hand or leg button when they are on screen (five-plus), or
// a tap on the bag (two-plus), going round its zones for Flumo's different moves.
class KickBoxingPilot {
 public:
  // Frames between the icon stopping and the tap, as a quick child would take.
  static constexpr int REACTION_FRAMES = 4;

  static Engine::Routine Play(Gestures& gestures);
};
