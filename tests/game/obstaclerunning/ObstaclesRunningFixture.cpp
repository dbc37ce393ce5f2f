/*
 * Starts the obstacle-running scene for the tests and gives them short ways to its world and hero.
 * Both are looked up as singletons on each call and dereferenced, so Start has to come first.
 */
#include "tests/game/obstaclerunning/ObstaclesRunningFixture.h"

#include "game/obstaclerunning/HeroObstaclesController.h"
#include "game/obstaclerunning/ImitateRunning.h"
#include "game/scenes/ObstaclesRunningScene.h"
#include "ui/PauseManager.h"

ObstaclesRunningFixture::ObstaclesRunningFixture()
    : LevelFixture(ObstaclesRunningScene::kName, &ObstaclesRunningScene::Build) {}

// The pause is set through static calls, so a test that ends while paused must not hand it on.
ObstaclesRunningFixture::~ObstaclesRunningFixture() {
  TOLM::PauseManager::SetPause(false);
}

void ObstaclesRunningFixture::Start() {
  LevelFixture::Start();
  harness.RunFrames(1);
}

// The obstacles are switched off but stay in the world's list.
void ObstaclesRunningFixture::ClearTheStreet() {
  for (const auto& obstacle : World().Obstacles()) obstacle->SetActive(false);
}

ImitateRunning& ObstaclesRunningFixture::World() {
  return *ImitateRunning::GetInstance();
}

HeroObstaclesController& ObstaclesRunningFixture::Hero() {
  return *HeroObstaclesController::GetInstance();
}

float ObstaclesRunningFixture::StreetX() {
  return World().GetTransform().Position().x;
}

float ObstaclesRunningFixture::HeroY() {
  return Hero().GetTransform().Position().y;
}
