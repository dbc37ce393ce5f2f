#pragma once

namespace TOLM {

// The analytics dispatcher. Only its game mode exists so far: the number appended to screen
// names when above 0, which the game only ever resets.
class AnalyticsManager {
 public:
  static inline int game_mode = 0;
};

}  // namespace TOLM
