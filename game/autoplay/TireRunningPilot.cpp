/*
 * Works in rounds: wait until Flumo has stopped, find the place under him, look at the next one,
 * press the matching jump button and watch for him to leave. Comparing his position between frames
 * tells both that he has landed and that a hop has begun. A round that finds him before the row,
 * or a press without effect, leads back to the waiting.
 */
#include "game/autoplay/TireRunningPilot.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/tirerunning/JumpingProcess.h"

namespace {

constexpr long kSceneFrames = 600;

Engine::Vector3 FlumoAt(const JumpingProcess& process) {
  return process.hero ? process.hero->GetTransform().Position() : Engine::Vector3{};
}

// The place under Flumo, or -1 before he has reached the row.
int PlaceUnder(const JumpingProcess& process) {
  const Engine::Transform& row = process.tiresHolder->GetTransform();
  const float x = FlumoAt(process).x;
  int nearest = -1;
  float best = 0;
  for (int i = 0; i < row.ChildCount(); ++i) {
    const float distance = std::abs(row.GetChild(i)->Position().x - x);
    if (nearest < 0 || distance < best) {
      nearest = i;
      best = distance;
    }
  }
  // With the first place at x = 2 he is before the row at 1.4 but on place 0 at 1.6. An empty row
  // leaves nearest at -1, so GetChild(0) is not reached.
  const bool before_row = nearest == 0 && x < row.GetChild(0)->Position().x - 0.5f;
  return before_row ? -1 : nearest;
}

// A tire lies there: the place is drawn, not a puddle.
bool TireShown(const JumpingProcess& process, int place) {
  const Engine::Transform& row = process.tiresHolder->GetTransform();
  // A place past the end of the row counts as no tire, so Play picks the two-place jump there.
  return place < row.ChildCount() && row.GetChild(place)->Owner().ActiveInHierarchy();
}

bool Playing() {
  const JumpingProcess* p = JumpingProcess::GetInstance();
  return p && p->hero && p->tiresHolder && !p->IsOver();
}

}  // namespace

Engine::Routine TireRunningPilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return JumpingProcess::GetInstance() != nullptr; }, kSceneFrames,
                              "the tire-running game");
  while (Playing()) {
    Engine::Vector3 last = FlumoAt(*JumpingProcess::GetInstance());
    for (int still = 0; still < STILL_FRAMES && Playing();) {
      co_yield Engine::Wait::NextFrame();
      if (!Playing()) co_return;
      const Engine::Vector3 now = FlumoAt(*JumpingProcess::GetInstance());
      // Movement starts the count again: the still frames must come in a row.
      still = now == last ? still + 1 : 0;
      last = now;
    }
    const JumpingProcess* process = JumpingProcess::GetInstance();
    if (!process || process->IsOver()) co_return;
    const int place = PlaceUnder(*process);
    if (place < 0) continue;
    const Engine::Button* button =
        (TireShown(*process, place + 1) ? process->oneTireJump : process->twoTireJump).Get();
    auto* element = button ? Engine::RectTransform::Of(*button) : nullptr;
    if (!element) co_return;
    co_yield gestures.Tap(ScreenPoint::OfElement(*element));
    for (int frame = 0; frame < HOP_START_FRAMES && Playing(); ++frame) {
      // `last` is where he came to rest; leaving it means the hop has begun.
      if (FlumoAt(*JumpingProcess::GetInstance()) != last) break;
      co_yield Engine::Wait::NextFrame();
    }
  }
}
