#include "tests/game/running/RunningFixture.h"

#include <cmath>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/progress/AppData.h"
#include "game/running/HeroController.h"
#include "game/scenes/RunningScene.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"

RunningFixture::RunningFixture() {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(RunningScene::kName, &RunningScene::Build);
}

RunningFixture::~RunningFixture() {
  AppData::ResetInstance();
}

void RunningFixture::Start() {
  harness.Start();
  harness.RunFrames(1);
}

void RunningFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

HeroController& RunningFixture::Runner() {
  return *HeroController::GetInstance();
}

Engine::SceneObject& RunningFixture::Find(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == name) return *object;
  throw std::logic_error("no object " + name);
}

int RunningFixture::Kkal() {
  return Score::GetInstance()->GetBurntKkal();
}

float RunningFixture::HeroX() {
  return Find("Flumo").GetTransform().Position().x;
}

bool RunningFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}

int RunningFixture::Consumed(const std::string& character, const std::string& trigger) {
  int count = 0;
  for (const std::string& used :
       Find(character).GetComponent<Engine::Animator>()->ConsumedTriggers())
    count += used == trigger;
  return count;
}

float RunningFixture::ButtonScale() {
  return Find("RunButton").GetTransform().LocalScale().x;
}

void RunningFixture::TapRunButton() {
  harness.Tap(ScreenPoint::OfElement(*Engine::RectTransform::Of(Find("RunButton").GetTransform())));
}

void RunningFixture::WidenBounds() {
  Runner().leftBound = -1000;
  Runner().rightBound = 1000;
}

void RunningFixture::PlaceAtBound(bool rear) {
  Engine::Transform& flumo = Find("Flumo").GetTransform();
  Engine::Vector3 at = flumo.Position();
  at.x = rear ? Runner().leftBound - 0.01f : Runner().rightBound + 0.01f;
  flumo.SetPosition(at);
}

void RunningFixture::KeepRunning(double seconds) {
  for (long frame = 0; frame < std::lround(seconds * 60);) {
    if (HeroX() < Runner().StartingPoint() && !Runner().IsFalling()) {
      TapRunButton();
      frame += 2;
    } else {
      harness.RunFrames(1);
      frame += 1;
    }
  }
}
