/*
 * Waits up to 600 frames for the gym controller, then looks at the scene afresh on each pass and
 * makes one gesture at most. A swipe arrow comes first, then the single action button, then the
 * green one of the left and right pair. Controller, machine and buttons are looked up again after
 * the waits, so no pointer from an earlier pass is used. A pass with nothing to press still gives
 * up a frame, which keeps the loop from spinning.
 */
#include "game/autoplay/BonusGamePilot.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/bonusgame/BonusGameController.h"
#include "game/bonusgame/GymMachine.h"
#include "game/bonusgame/SwipeController.h"
#include "game/shell/ScreenOpacity.h"

namespace {

constexpr long kSceneFrames = 600;

// The machine on show: its object is active.
const Engine::SceneObject* ShownMachine(const BonusGameController& gym) {
  const auto& machine = gym.gameScenes[static_cast<std::size_t>(gym.Current())];
  // An empty slot or an inactive object gives null, which Play answers by waiting a frame.
  return machine && machine->ActiveInHierarchy() ? machine.Get() : nullptr;
}

bool Dark() {
  const ScreenOpacity* dimmer = ScreenOpacity::GetInstance();
  return dimmer && dimmer->IsBlocked();
}

Engine::RectTransform* ShownButton(std::string_view name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->ActiveInHierarchy() && object->Name() == name)
      return Engine::RectTransform::Of(object->GetTransform());
  return nullptr;
}

bool Green(const Engine::RectTransform& button) {
  const Engine::Image* picture = button.GetComponent<Engine::Image>();
  // Strictly more green than red: a button with equal parts, such as a white one, does not count.
  return picture && picture->color.g > picture->color.r;
}

Engine::Vector2 SwipeBy(int arrow) {
  const float d = BonusGamePilot::SWIPE_PIXELS;
  switch (arrow) {
    case SwipeController::LEFT:
      return {-d, 0};
    case SwipeController::RIGHT:
      return {d, 0};
    case SwipeController::TOP:
      // Screen y grows upwards, so TOP is positive; a value not named above swipes down.
      return {0, d};
    default:
      return {0, -d};
  }
}

}  // namespace

Engine::Routine BonusGamePilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return BonusGameController::GetInstance() != nullptr; },
                              kSceneFrames, "the bonus gym");
  for (const BonusGameController* gym = BonusGameController::GetInstance(); gym && !gym->IsOver();
       gym = BonusGameController::GetInstance()) {
    const Engine::SceneObject* machine = ShownMachine(*gym);
    if (!machine || Dark()) {
      co_yield Engine::Wait::NextFrame();
      continue;
    }
    const SwipeController* swipes = machine->GetComponent<SwipeController>();
    // -1 stands for no swipe, so a missing component, an unneeded swipe or a negative arrow all
    // fall through to the buttons.
    if (const int arrow = swipes && swipes->isSwipeNeeded ? swipes->ShownArrow() : -1; arrow >= 0) {
      const Engine::Vector2 middle{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                   static_cast<float>(Engine::Screen::Height()) * 0.5f};
      // Half the swipe lies on either side of the centre: for RIGHT on a screen 1000 wide, x runs
      // from 370 to 630.
      const Engine::Vector2 half = SwipeBy(arrow) * 0.5f;
      co_yield gestures.Drag(middle - half, middle + half, SWIPE_FRAMES);
      co_yield Gestures::Frames(FRAMES_BETWEEN_TAPS);
    } else if (Engine::RectTransform* action = ShownButton(GymMachine::ACTION_BUTTON)) {
      co_yield gestures.Tap(ScreenPoint::OfElement(*action));
      co_yield Gestures::Frames(FRAMES_BETWEEN_TAPS);
    } else {
      Engine::RectTransform* left = ShownButton(GymMachine::LEFT_BUTTON);
      Engine::RectTransform* right = ShownButton(GymMachine::RIGHT_BUTTON);
      Engine::RectTransform* green = left && Green(*left)     ? left
                                     : right && Green(*right) ? right
                                                              : nullptr;
      if (green) {
        co_yield gestures.Tap(ScreenPoint::OfElement(*green));
        co_yield Gestures::Frames(FRAMES_BETWEEN_STROKES);
      } else {
        co_yield Engine::Wait::NextFrame();
      }
    }
  }
}
