#include "tests/game/tirerunning/TireRunningFixture.h"

#include <cmath>
#include <stdexcept>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/indicators/PedalController.h"
#include "game/progress/AppData.h"
#include "game/scenes/TireRunningScene.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"
#include "game/tirerunning/JumpingProcess.h"

TireRunningFixture::TireRunningFixture() {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(TireRunningScene::kName, [this] { TireRunningScene::BuildCourse(course_); });
}

TireRunningFixture::~TireRunningFixture() {
  AppData::ResetInstance();
}

void TireRunningFixture::Open(const std::string& course, bool five_plus) {
  course_ = course;
  AppData::GetInstance().SetIsGameFivePlus(five_plus);
  if (started_) {
    harness.Scenes().LoadNow(TireRunningScene::kName);
  } else {
    harness.Start();
    started_ = true;
  }
}

void TireRunningFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

JumpingProcess& TireRunningFixture::Process() {
  return *JumpingProcess::GetInstance();
}

Engine::SceneObject& TireRunningFixture::Find(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == name) return *object;
  throw std::logic_error("no object " + name);
}

int TireRunningFixture::Kkal() {
  return Score::GetInstance()->GetBurntKkal();
}

float TireRunningFixture::FlumoX() {
  return Find("Flumo").GetTransform().Position().x;
}

float TireRunningFixture::PlaceX(int place) {
  return Find("Place " + std::to_string(place)).GetTransform().Position().x;
}

PedalController& TireRunningFixture::Button(bool two) {
  return *Find(two ? "JumpTwoTires" : "JumpOneTire").GetComponent<PedalController>();
}

bool TireRunningFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}

int TireRunningFixture::Consumed(const std::string& trigger) {
  int count = 0;
  for (const std::string& used : Find("Flumo").GetComponent<Engine::Animator>()->ConsumedTriggers())
    count += used == trigger;
  return count;
}

void TireRunningFixture::Press(bool two) {
  auto& rect = static_cast<Engine::RectTransform&>(
      Find(two ? "JumpTwoTires" : "JumpOneTire").GetTransform());
  Engine::Vector2 corners[4];
  rect.GetWorldCorners(corners);
  harness.Tap((corners[0] + corners[2]) * 0.5f);
}

bool TireRunningFixture::Land() {
  return harness.RunUntil([] { return !Process().IsJumping(); }, 8 * 60);
}
