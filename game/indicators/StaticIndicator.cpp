/*
 * Counts repetitions and slides the picture to the new fill, while the stored fill jumps at once.
 * With the default of five, each adds 0.2.
 */
#include "game/indicators/StaticIndicator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/ArgumentError.h"

void StaticIndicator::Awake() {
  Publish(*this);
  indicator_ = GetComponent<Engine::Image>();
}

void StaticIndicator::SetMaxIndicatorValue(int count) {
  if (count < 1) throw TOLM::ArgumentError("count", "A bar needs at least one repetition");
  // Fill already gained is not rescaled.
  maxIndicatorValue_ = count;
}

void StaticIndicator::IncreaseCount() {
  ++indicatorValue_;
  percentsFilled_ =
      std::min(percentsFilled_ + 1.0f / static_cast<float>(maxIndicatorValue_), MAX_FILLED);
  if (indicator_) {
    Engine::Image& picture = *indicator_;
    Engine::Tweens::To(
        picture, [&picture] { return picture.FillAmount(); },
        [&picture](float fill) { picture.SetFillAmount(fill); }, percentsFilled_, FILL_DURATION);
  }
  // Judged by the count, so rounding in the summed fill cannot delay completion.
  if (indicatorValue_ >= maxIndicatorValue_) OnCompleteEvent();
}
