#include "game/cutscene1/BusDeparture.h"

#include <algorithm>

float BusDeparture::Step(float delta) {
  if (!(delta > 0)) return 0;
  const float frames = delta / REFERENCE_DELTA;
  if (STEP > c_) c_ += STEP / REFERENCE_DELTA / 5;
  // Capped at the cruise, so that where the last step lands does not decide the speed.
  if (c_ > 0.5f * STEP && c_ < CRUISE)
    c_ = std::min(CRUISE, c_ + STEP / REFERENCE_DELTA / 40 * frames);
  return c_ * frames;
}
