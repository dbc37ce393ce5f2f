#include "game/indicators/RopeJumpIndicator.h"

#include "engine/time/Time.h"

void RopeJumpIndicator::Start() {
  Indicator::Start();
  decreaseValue *= 2;
}

// The drain is a per-frame step: a paused game keeps its bar.
void RopeJumpIndicator::Update() {
  if (Engine::Time::TimeScale() == 0) return;
  Indicator::Update();
}
