/*
 * Moves the language list between its local origin and an offset derived from its own size, while
 * an arrow turns with it. Init collects the toggles and puts the panel into its starting state.
 * Each ShowMenu call flips that state, stops the routines of the previous call and starts new ones
 * from wherever the panel and arrow stand. The handles collected in slides_ make that interruption
 * possible, so a routine started here has to be added to it.
 */
#include "localization/SlidingPanel.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "foundation/DoSmoothInstruction.h"
#include "localization/Languages.h"

namespace TOLM::Localization {
namespace {

// The callable is taken by value, so the coroutine keeps its own copy until the next frame, after
// the caller has returned.
Engine::Routine AtNextFrame(std::function<void()> call) {
  co_yield Engine::Wait::NextFrame();
  call();
}

}  // namespace

void SlidingPanel::Awake() {
  Slider = Engine::RectTransform::Of(*this);
  if (!scroller) scroller = Owner().GetComponentInChildren<Engine::ScrollRect>(true);
}

void SlidingPanel::Init() {
  // Clearing first lets Init run again without listing a toggle twice.
  children.clear();
  if (scroller && scroller->content) {
    for (LangToggle* toggle : scroller->content->Owner().GetComponentsInChildren<LangToggle>())
      children.emplace_back(toggle);
  } else {
    Engine::Log::Error("Scroller is null, not language panel");
  }
  if (Rotator) Rotator->SetLocalEulerAngles({});
  isMoving = false;
  sliderShown = !default_hidden;
  if (!sliderShown && Slider) {
    // Only x and y change, so the panel keeps its depth. A panel that starts shown stays where it
    // was placed.
    const Engine::Vector2 hidden = GetSlidingTarget(false, *Slider);
    Slider->SetLocalPosition({hidden.x, hidden.y, Slider->LocalPosition().z});
  }
}

// A 300 by 200 panel with direction (0, -1) is shown at (0, -200).
Engine::Vector2 SlidingPanel::GetSlidingTarget(bool show, const Engine::RectTransform& t) const {
  if (!show) return {};
  const Engine::Vector2 size = t.Size();
  return {size.x * slide_direction.x, size.y * slide_direction.y};
}

void SlidingPanel::StopSlide() {
  // Handles of finished routines also stay in the list until this point.
  for (const Engine::RoutineHandle& handle : slides_) Engine::StopRoutine(handle);
  slides_.clear();
}

void SlidingPanel::ScrollToCurrent() {
  if (!scroller || children.empty()) return;
  const Language current = Languages::GetLanguage();
  const auto found = std::find_if(children.begin(), children.end(), [current](const auto& child) {
    return child && child->lang == current;
  });
  if (found == children.end()) return;
  const auto index = static_cast<float>(found - children.begin());
  // The third of five entries gives 2 / 4 = 0.5. A single entry takes 1, which avoids dividing by
  // zero.
  const float position = children.size() < 2 ? 1 : index / static_cast<float>(children.size() - 1);
  Engine::Ref<Engine::ScrollRect> view = scroller;
  slides_.push_back(Engine::StartRoutine(*this, AtNextFrame([view, position] {
    // The view may be gone by the next frame. A vertical view counts the other way: the first
    // entry gives 1 and the last 0.
    if (!view) return;
    if (view->vertical)
      view->SetVerticalNormalizedPosition(1 - position);
    else if (view->horizontal)
      view->SetHorizontalNormalizedPosition(position);
  })));
}

void SlidingPanel::ShowMenu() {
  // This has to come before ScrollToCurrent, which adds its own routine to the same list and would
  // otherwise be stopped at once.
  StopSlide();
  sliderShown = !sliderShown;
  if (sliderShown) ScrollToCurrent();
  isMoving = true;
  if (Rotator) {
    Engine::Ref<Engine::RectTransform> arrow = Rotator;
    auto turn = std::make_shared<DoSmoothInstruction>(Rotator->LocalEulerAngles().z,
                                                      sliderShown ? 180.0f : 0.0f, sliderDeuration,
                                                      [arrow](float angle) {
                                                        if (arrow)
                                                          arrow->SetLocalEulerAngles({0, 0, angle});
                                                      });
    turn->SetUnscaleTime(true).OnComplete([this] { isMoving = false; });
    slides_.push_back(Engine::StartRoutine(*this, turn));
  }
  if (!Slider) return;
  Engine::Ref<Engine::RectTransform> slider = Slider;
  // Starting from the current position lets a click during a slide reverse it without a jump.
  const Engine::Vector3 from = Slider->LocalPosition();
  const Engine::Vector2 to = GetSlidingTarget(sliderShown, *Slider);
  auto move = std::make_shared<DoSmoothInstruction>(from, Engine::Vector3{to.x, to.y, from.z},
                                                    sliderDeuration, [slider](Engine::Vector3 at) {
                                                      if (slider) slider->SetLocalPosition(at);
                                                    });
  // Panels move on real time, so the list works while the game is paused.
  move->SetUnscaleTime(true).OnComplete([this] { isMoving = false; });
  slides_.push_back(Engine::StartRoutine(*this, move));
}

}  // namespace TOLM::Localization
