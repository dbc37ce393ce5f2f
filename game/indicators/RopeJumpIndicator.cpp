/*
 * Doubles the drain set before Start; the idle drain stays unchanged.
 */
#include "game/indicators/RopeJumpIndicator.h"

void RopeJumpIndicator::Start() {
  Indicator::Start();
  decreaseValue *= 2;
}
