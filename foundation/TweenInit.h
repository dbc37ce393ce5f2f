#pragma once
#include <optional>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace TOLM {

// Start-up set-up of the tween library, and the pause of every tween while the game is paused.
class TweenInit {
 public:
  static constexpr int kTweenCapacity = 200;
  static constexpr int kSequenceCapacity = 10;

  // The tweens paused by the last pause, replayed on resume.
  static std::optional<std::vector<Engine::TweenHandle>> paused_tweens;

  static void InitDefault();
  static void OnPause(bool paused);
};

}  // namespace TOLM
