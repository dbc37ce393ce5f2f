/*
 * Keeps the fill between 0 and 1. Taps and the drain both go through SetFill, which updates the
 * picture and tells the subclass. A full bar ignores both until the subclass reopens it.
 */
#include "game/indicators/Indicator.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "audio/SoundLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/shell/LevelPause.h"

namespace {

constexpr float kTapVolume = 0.2f;
constexpr const char* kTapSound = "Knopka stolbik";

float Now() {
  return static_cast<float>(Engine::Time::TimeSinceStart());
}

}  // namespace

void Indicator::Start() {
  indicator_ = GetComponent<Engine::Image>();
  TOLM::Audio::SoundLookup::Prepare(kTapSound);
}

void Indicator::LevelUpdate() {
  if (isStopped_ || percentsFilled_ <= 0) return;
  const bool idle = Now() - timeOfLastClick_ > DELAY_BEFORE_DECREASE;
  // The amount is per frame, not per second: a full bar would take about 1000 frames at 0.001, but
  // 100 at 0.01.
  DecreaseFillAmount(idle ? FAST_DECREASE : decreaseValue);
}

void Indicator::DecreaseFillAmount(float decrement) {
  SetFill(std::max(percentsFilled_ - decrement, 0.0f));
}

void Indicator::IncreaseFillAmount(float increment) {
  if (isStopped_ || LevelPause::Paused()) return;
  SetFill(std::min(percentsFilled_ + increment, MAX_FILLED));
  timeOfLastClick_ = Now();
  if (percentsFilled_ >= MAX_FILLED) {
    // Set before the callback, because a subclass may reopen the bar inside it and that must
    // stand.
    isStopped_ = true;
    OnCompleteEvent();
  }
  TOLM::Audio::AudioController::PlaySound(kTapSound, TOLM::Audio::StreamGroup::FX, kTapVolume,
                                          false);
}

void Indicator::SetFill(float fill) {
  percentsFilled_ = fill;
  if (indicator_) indicator_->SetFillAmount(fill);
  OnValueChanged(fill);
}

void Indicator::DrainAndReopen() {
  // The stored fill drops at once, without OnValueChanged; only the picture takes time to empty.
  // With no picture there is nothing to wait for.
  percentsFilled_ = 0;
  if (!indicator_) {
    isStopped_ = false;
    return;
  }
  Engine::Image& picture = *indicator_;
  Engine::Tweens::To(
      picture, [&picture] { return picture.FillAmount(); },
      [&picture](float fill) { picture.SetFillAmount(fill); }, 0.0f, DRAIN_DURATION)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([this] { isStopped_ = false; });
}
