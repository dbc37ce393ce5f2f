#pragma once
#include <functional>

namespace TOLM::SceneManagement {

// What the rate-me offer needs of the rate-me dialogue, filled in by the module that shows it.
// While it is empty the offer never shows.
struct RateMeHook {
  // The player may still be asked (no positive rating, few negative ones and closings).
  std::function<bool()> IsValidEvaluation;
  // Shows the dialogue as the content of the rate-me scene; `closed` runs once when it closes.
  std::function<void(std::function<void()> closed)> ShowDialogue;

  bool IsSet() const { return IsValidEvaluation && ShowDialogue; }

  static RateMeHook& Current();
  static void Reset();
};

}  // namespace TOLM::SceneManagement
