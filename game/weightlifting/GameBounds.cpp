/*
 * Reads current world positions; both refs must be set before calling.
 */
#include "game/weightlifting/GameBounds.h"

float GameBounds::GetLeftBound() const {
  return left->GetTransform().Position().x;
}

float GameBounds::GetRightBound() const {
  return right->GetTransform().Position().x;
}
