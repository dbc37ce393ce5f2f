#pragma once

// How the cottage bus pulls away from the stop: a jolt, then a speed that climbs for a few
// frames and holds. The curve is the one the game shows at 60 steps a second; other step lengths
// follow the same curve in time instead of speeding it up.
class BusDeparture {
 public:
  static constexpr float STEP = 0.005f;
  // The step length the curve is drawn for.
  static constexpr float REFERENCE_DELTA = 1.0f / 60.0f;
  static constexpr float CRUISE = 30 * STEP;

  // The distance to move in a step of `delta` seconds; nothing for a step of no time.
  float Step(float delta);
  // World units per reference step.
  float Speed() const { return c_; }

 private:
  float c_ = 0;
};
