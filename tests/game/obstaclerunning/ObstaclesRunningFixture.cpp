#include "tests/game/obstaclerunning/ObstaclesRunningFixture.h"

#include <cmath>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/obstaclerunning/HeroObstaclesController.h"
#include "game/obstaclerunning/ImitateRunning.h"
#include "game/progress/AppData.h"
#include "game/scenes/ObstaclesRunningScene.h"
#include "game/shell/GlobalScore.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"
#include "ui/PauseManager.h"

ObstaclesRunningFixture::ObstaclesRunningFixture() {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(ObstaclesRunningScene::kName, &ObstaclesRunningScene::Build);
}

ObstaclesRunningFixture::~ObstaclesRunningFixture() {
  TOLM::PauseManager::SetPause(false);
  AppData::ResetInstance();
}

void ObstaclesRunningFixture::Start() {
  harness.Start();
  harness.RunFrames(1);
}

void ObstaclesRunningFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

void ObstaclesRunningFixture::ClearTheStreet() {
  for (const auto& obstacle : World().Obstacles()) obstacle->SetActive(false);
}

ImitateRunning& ObstaclesRunningFixture::World() {
  return *ImitateRunning::GetInstance();
}

HeroObstaclesController& ObstaclesRunningFixture::Hero() {
  return *HeroObstaclesController::GetInstance();
}

Engine::SceneObject& ObstaclesRunningFixture::Find(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == name) return *object;
  throw std::logic_error("no object " + name);
}

float ObstaclesRunningFixture::StreetX() {
  return World().GetTransform().Position().x;
}

float ObstaclesRunningFixture::HeroY() {
  return Hero().GetTransform().Position().y;
}

int ObstaclesRunningFixture::Promised() {
  int total = Score::GetInstance()->GetBurntKkal();
  for (GlobalScore* label : Find("Shell").GetComponentsInChildren<GlobalScore>())
    total += label->GetScore();
  return total;
}

bool ObstaclesRunningFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}

int ObstaclesRunningFixture::Consumed(const std::string& trigger) {
  int count = 0;
  for (const std::string& used : Find("Flumo").GetComponent<Engine::Animator>()->ConsumedTriggers())
    count += used == trigger;
  return count;
}

void ObstaclesRunningFixture::TapJumpButton() {
  auto& rect = static_cast<Engine::RectTransform&>(Find("JumpButton").GetTransform());
  Engine::Vector2 corners[4];
  rect.GetWorldCorners(corners);
  harness.Tap((corners[0] + corners[2]) * 0.5f);
}
