/*
 * Drives the bonus gym for the tests: it starts the level, waits for its states, finds objects by
 * name and turns presses into pointer input. The waits return false when their limit passes, so
 * callers must check them before they go on. The lookups expect a loaded gym, because they
 * dereference its singletons directly.
 */
#include "tests/game/bonusgame/BonusGameFixture.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "game/bonusgame/GymMachine.h"
#include "game/indicators/StaticIndicator.h"
#include "game/indicators/SwitchingGameButton.h"
#include "game/scenes/BonusGameScene.h"
#include "game/shell/GameTimer.h"
#include "game/shell/ScreenOpacity.h"

void BonusGameFixture::Start(bool five_plus) {
  StartLevel(BonusGameScene::kName, &BonusGameScene::Build, five_plus);
}

bool BonusGameFixture::WaitForGameStart() {
  return harness.RunUntil([] { return Gym().gameStarted; }, 20 * 60);
}

bool BonusGameFixture::WaitForMachine(Machines machine) {
  return harness.RunUntil(
      [machine] {
        // The controller names the new machine while the screen is still dark, so the current
        // machine alone is not enough; a tap sent that early could be lost.
        return Gym().Current() == machine && !Gym().IsSwitching() &&
               Machine(machine).Owner().ActiveInHierarchy() &&
               !ScreenOpacity::GetInstance()->IsBlocked();
      },
      20 * 60);
}

BonusGameController& BonusGameFixture::Gym() {
  return *BonusGameController::GetInstance();
}

GymMachine& BonusGameFixture::Machine(Machines machine) {
  // The enum value doubles as the index into the controller's scenes, so the two orders must
  // match.
  return *Gym().gameScenes[static_cast<std::size_t>(machine)]->GetComponent<GymMachine>();
}

Engine::SceneObject& BonusGameFixture::Shown(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->ActiveInHierarchy() && object->Name() == name) return *object;
  // Throwing makes a wrong or hidden button fail the test at once, with its name.
  throw std::logic_error("no active object " + name);
}

bool BonusGameFixture::IsShown(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->ActiveInHierarchy() && object->Name() == name) return true;
  return false;
}

float BonusGameFixture::TimeLeft() {
  return GameTimer::GetInstance()->TimeLeft();
}

int BonusGameFixture::Repetitions(Machines machine) {
  return static_cast<int>(Machine(machine).indicator->GetIndicatorValue());
}

void BonusGameFixture::TapButton(const std::string& name) {
  harness.Tap(ScreenCentreOf(Shown(name)));
}

void BonusGameFixture::Swipe(Engine::Vector2 by, Engine::Vector2 from) {
  harness.PointerDown(from);
  // Press and release fall in different frames, and the pointer jumps between them without any
  // moves. One swipe therefore costs two frames of game time.
  harness.RunFrames(1);
  harness.PointerUp(from + by);
  harness.RunFrames(1);
}

bool BonusGameFixture::PlayWithButtons(Machines machine) {
  const GymMachine& playing = Machine(machine);
  // The cap of 400 presses ends the loop when a machine never finishes.
  for (int press = 0; press < 400 && !playing.IsFinished(); ++press) {
    // Overwritten before every press, so after the loop it holds the clock as it stood before the
    // finishing one, without any bonus time that press brought.
    timeBeforeLastPress = TimeLeft();
    if (IsShown(GymMachine::ACTION_BUTTON)) {
      TapButton(GymMachine::ACTION_BUTTON);
      RunSeconds(0.1);
      continue;
    }
    // Only the active button is worth pressing; when left is not active, right is taken to be.
    const bool left =
        Shown(GymMachine::LEFT_BUTTON).GetComponent<SwitchingGameButton>()->IsActive();
    TapButton(left ? GymMachine::LEFT_BUTTON : GymMachine::RIGHT_BUTTON);
    // A child's pace: the shell has six floating labels, and an award finding none is lost.
    RunSeconds(0.25);
  }
  return playing.IsFinished();
}
