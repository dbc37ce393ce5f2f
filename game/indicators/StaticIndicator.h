#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Image;
}

// The repetition bar: counts repetitions up to maxIndicatorValue in equal steps of the fill and
// reports completion at the last one (and at every one after it).
class StaticIndicator : public Engine::Component, public SceneInstance<StaticIndicator> {
 public:
  static constexpr float MAX_FILLED = 1;
  static constexpr float FILL_DURATION = 0.7f;

  // Changes the step of later repetitions and the completion count. At least 1.
  void SetMaxIndicatorValue(int count);
  void IncreaseCount();
  float GetIndicatorValue() const { return static_cast<float>(indicatorValue_); }
  float GetFillAmount() const { return percentsFilled_; }

  void Awake() override;

 protected:
  virtual void OnCompleteEvent() = 0;

 private:
  Engine::Ref<Engine::Image> indicator_;
  float percentsFilled_ = 0;
  int maxIndicatorValue_ = 5;
  int indicatorValue_ = 0;
};
