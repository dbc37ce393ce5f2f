/*
 * Keeps Flumo near his starting point by comparing his world x with it and tapping the run button
 * when he lags. A hidden or missing run button, or a missing hero, ends the pilot rather than
 * pausing it.
 */
#include "game/autoplay/RunningPilot.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/running/HeroController.h"

namespace {

constexpr long kSceneFrames = 600;

bool Playing(const HeroController& runner) {
  return runner.hero && runner.runButton && runner.runButton->ActiveInHierarchy() &&
         !runner.IsOver();
}

}  // namespace

Engine::Routine RunningPilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return HeroController::GetInstance() != nullptr; }, kSceneFrames,
                              "the running game");
  for (HeroController* p = HeroController::GetInstance(); p && Playing(*p);
       p = HeroController::GetInstance()) {
    const float x = p->hero->GetTransform().Position().x;
    auto* button = Engine::RectTransform::Of(p->runButton->GetTransform());
    // With a start of 0 this taps at x = -0.2 but waits at -0.1.
    if (button && x < p->StartingPoint() - SLACK) {
      co_yield gestures.Tap(ScreenPoint::OfElement(*button));
      co_yield Gestures::Frames(FRAMES_BETWEEN_TAPS);
    } else {
      co_yield Engine::Wait::NextFrame();
    }
  }
}
