#include "tests/game/bonusgame/BonusGameFixture.h"

#include <cmath>
#include <stdexcept>

#include "audio/AudioStartup.h"
#include "engine/core/World.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/bonusgame/GymMachine.h"
#include "game/indicators/StaticIndicator.h"
#include "game/indicators/SwitchingGameButton.h"
#include "game/progress/AppData.h"
#include "game/scenes/BonusGameScene.h"
#include "game/shell/GameTimer.h"
#include "game/shell/Score.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/ShellTemplates.h"

void BonusGameFixture::Start(bool five_plus) {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(BonusGameScene::kName, &BonusGameScene::Build);
  AppData::GetInstance().SetIsGameFivePlus(five_plus);
  harness.Start();
  harness.RunFrames(1);
}

BonusGameFixture::~BonusGameFixture() {
  AppData::ResetInstance();
}

void BonusGameFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

bool BonusGameFixture::WaitForGameStart() {
  return harness.RunUntil([] { return Gym().gameStarted; }, 20 * 60);
}

bool BonusGameFixture::WaitForMachine(Machines machine) {
  return harness.RunUntil(
      [machine] {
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
  return *Gym().gameScenes[static_cast<std::size_t>(machine)]->GetComponent<GymMachine>();
}

Engine::SceneObject& BonusGameFixture::Shown(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->ActiveInHierarchy() && object->Name() == name) return *object;
  throw std::logic_error("no active object " + name);
}

bool BonusGameFixture::IsShown(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->ActiveInHierarchy() && object->Name() == name) return true;
  return false;
}

int BonusGameFixture::Kkal() {
  return Score::GetInstance()->GetBurntKkal();
}

float BonusGameFixture::TimeLeft() {
  return GameTimer::GetInstance()->TimeLeft();
}

int BonusGameFixture::Repetitions(Machines machine) {
  return static_cast<int>(Machine(machine).indicator->GetIndicatorValue());
}

void BonusGameFixture::TapButton(const std::string& name) {
  auto& rect = static_cast<Engine::RectTransform&>(Shown(name).GetTransform());
  Engine::Vector2 corners[4];
  rect.GetWorldCorners(corners);
  harness.Tap((corners[0] + corners[2]) * 0.5f);
}

void BonusGameFixture::Swipe(Engine::Vector2 by, Engine::Vector2 from) {
  harness.PointerDown(from);
  harness.RunFrames(1);
  harness.PointerUp(from + by);
  harness.RunFrames(1);
}

bool BonusGameFixture::PlayWithButtons(Machines machine) {
  const GymMachine& playing = Machine(machine);
  for (int press = 0; press < 400 && !playing.IsFinished(); ++press) {
    timeBeforeLastPress = TimeLeft();
    if (IsShown(GymMachine::ACTION_BUTTON)) {
      TapButton(GymMachine::ACTION_BUTTON);
      RunSeconds(0.1);
      continue;
    }
    const bool left =
        Shown(GymMachine::LEFT_BUTTON).GetComponent<SwitchingGameButton>()->IsActive();
    TapButton(left ? GymMachine::LEFT_BUTTON : GymMachine::RIGHT_BUTTON);
    // A child's pace: the shell has six floating labels, and an award finding none is lost.
    RunSeconds(0.25);
  }
  return playing.IsFinished();
}
