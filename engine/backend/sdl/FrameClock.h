#pragma once

namespace Engine {

// Fixed-step pacing: real time owed to the game turns into whole 60 Hz updates. After a stall
// only a few catch-up updates run and the rest of the debt is forgiven, so a slow frame never
// snowballs into a longer one.
class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMaxUpdates = 4;

  // Adds real seconds; returns how many updates are due now (0 to kMaxUpdates).
  int Advance(double real_seconds);
  // Seconds until the next update is due.
  double UntilNext() const { return kStep - owed_; }

 private:
  double owed_ = 0;
};

}  // namespace Engine
