#pragma once
#include <cstdint>

#include "ui/PointerClickBase.h"

namespace TOLM {

// Plays the project's click sound, even while paused, and gives a short vibration.
class ButtonClickSound : public PointerClickBase {
 public:
  static constexpr std::int64_t kVibrationMilliseconds = 20;

 protected:
  void Click(const Engine::PointerEventData& pointer) override;
};

}  // namespace TOLM
