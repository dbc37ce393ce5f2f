#pragma once
#include "engine/core/Ref.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Image;
}

// The effort bar: taps fill it, it drains by itself every frame (ten times faster once a second
// has passed without a tap), and when it is full it stops and reports completion. While the game
// is paused it neither drains nor fills.
class Indicator : public LevelComponent, public SceneInstance<Indicator> {
 public:
  static constexpr float MAX_FILLED = 1;
  static constexpr float DELAY_BEFORE_DECREASE = 1;
  static constexpr float FAST_DECREASE = 0.01f;
  static constexpr float DRAIN_DURATION = 1.5f;

  float decreaseValue = 0.001f;
  bool gameEnded = false;

  void IncreaseFillAmount(float increment);
  void DecreaseFillAmount(float decrement);
  float GetFillAmount() const { return percentsFilled_; }
  bool IsStopped() const { return isStopped_; }

  void Awake() override { Publish(*this); }
  void Start() override;

 protected:
  virtual void OnCompleteEvent() = 0;
  virtual void OnValueChanged(float /*value*/) {}
  // Empties the picture over DRAIN_DURATION and opens the bar again once it is empty.
  void DrainAndReopen();
  void Reopen() { isStopped_ = false; }

  void LevelUpdate() override;

 private:
  void SetFill(float fill);

  Engine::Ref<Engine::Image> indicator_;
  float percentsFilled_ = 0;
  float timeOfLastClick_ = 0;
  bool isStopped_ = false;
};
