#include "game/autoplay/WeightLiftingPilot.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/weightlifting/WeightLiftProcess.h"

namespace {

constexpr long kSceneFrames = 600;
// Ten taps a second: quick enough to beat the bar's drain by far.
constexpr int kFramesBetweenTaps = 4;
// The tap that turns Flumo lands this far beside him, at the height of his belly.
constexpr Engine::Vector3 kTurnTapOffset{2.0f, 1.5f, 0};

bool LiftButtonUp(const WeightLiftProcess& process) {
  return process.liftingUpUI && process.liftingUpUI->ActiveInHierarchy() && !process.IsOver();
}

float Middle(const WeightLiftProcess& process) {
  return (process.gameBounds.GetLeftBound() + process.gameBounds.GetRightBound()) * 0.5f;
}

}  // namespace

Engine::Routine WeightLiftingPilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return WeightLiftProcess::GetInstance() != nullptr; },
                              kSceneFrames, "the weight-lifting game");
  // Taps while the screen is blocked for the intro are swallowed, as a child's would be.
  for (WeightLiftProcess* p = WeightLiftProcess::GetInstance(); p && LiftButtonUp(*p);
       p = WeightLiftProcess::GetInstance()) {
    auto* button = Engine::RectTransform::Of(p->liftingUpUI->GetTransform());
    if (button) co_yield gestures.Tap(ScreenPoint::OfElement(*button));
    co_yield Gestures::Frames(kFramesBetweenTaps);
  }
  float last_x = 0;
  for (WeightLiftProcess* p = WeightLiftProcess::GetInstance(); p && p->hero && !p->IsOver();
       p = WeightLiftProcess::GetInstance()) {
    const Engine::Vector3 at = p->hero->GetTransform().Position();
    const float heading = at.x - last_x;
    last_x = at.x;
    const float from_middle = at.x - Middle(*p);
    if (from_middle > TURN_DISTANCE && heading > 0) {
      co_yield gestures.Tap(
          ScreenPoint::OfWorld({at.x - kTurnTapOffset.x, at.y + kTurnTapOffset.y, at.z}));
    } else if (from_middle < -TURN_DISTANCE && heading < 0) {
      co_yield gestures.Tap(ScreenPoint::OfWorld(at + kTurnTapOffset));
    } else {
      co_yield Engine::Wait::NextFrame();
    }
  }
}
