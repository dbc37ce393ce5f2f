#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "localization/LangToggle.h"

namespace TOLM::Localization {

// The language list that slides in and out, with an arrow that turns as it goes.
class SlidingPanel : public Engine::Component {
 public:
  bool default_hidden = true;
  bool sliderShown = false;
  bool isMoving = false;
  Engine::Ref<Engine::RectTransform> Slider;
  Engine::Ref<Engine::RectTransform> Rotator;
  // The first one among its children when not set.
  Engine::Ref<Engine::ScrollRect> scroller;
  // In multiples of the panel's size.
  Engine::Vector2 slide_direction;
  float sliderDeuration = 0.5f;
  std::vector<Engine::Ref<LangToggle>> children;

  void Awake() override;
  void Start() override { Init(); }
  void Init();
  void ShowMenu();
  // (0, 0) hidden; the rectangle's size times the direction shown.
  Engine::Vector2 GetSlidingTarget(bool show, const Engine::RectTransform& t) const;

 private:
  void StopSlide();
  void ScrollToCurrent();

  std::vector<Engine::RoutineHandle> slides_;
};

}  // namespace TOLM::Localization
