#include "engine/backend/sdl/FrameClock.h"

#include <algorithm>

namespace Engine {

int FrameClock::Advance(double real_seconds) {
  owed_ += std::max(0.0, real_seconds);
  // A tiny tolerance keeps a frame measured at 16.66 ms from slipping to the next loop.
  const int due = static_cast<int>((owed_ + 1e-6) / kStep);
  const int run = std::min(due, kMaxUpdates);
  owed_ = std::max(0.0, run == due ? owed_ - run * kStep : 0.0);
  return run;
}

}  // namespace Engine
