/*
 * Boots the whole game to the main menu and supplies the steps the map tests share. The
 * constructor sets the game up on the runtime before starting the harness, then waits for the menu
 * to settle. Item places come from the live controller and camera, so the map must be up before
 * Slide(), Item() or CentredX() is used.
 */
#include "tests/game/map/MapFixture.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/map/MapItemsController.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"

MapFixture::MapFixture() {
  SetUpGame(harness.GetRuntime());
  harness.Start();
  RunUntilSettledIn("MainMenu");
}

MapFixture::~MapFixture() {
  // The progress singleton outlives the fixture, so it is reset here to keep one test's stars out
  // of the next.
  AppData::ResetInstance();
}

void MapFixture::RunUntilSettledIn(const std::string& scene) {
  ASSERT_TRUE(harness.RunUntil([&] { return SceneWatch::SettledIn(scene); }))
      << "never settled in " << scene;
}

void MapFixture::RunUntilCameraRests() {
  // Starting one unit off makes the first sample count as movement. A camera already at rest
  // therefore passes on the fourth check, after three equal comparisons.
  float last = CameraX() + 1;
  int still = 0;
  ASSERT_TRUE(harness.RunUntil([&] {
    const float x = CameraX();
    still = x == last ? still + 1 : 0;
    last = x;
    return still >= 3;
  }));
}

void MapFixture::OpenMap() {
  ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene));
  RunUntilSettledIn("MapScene");
  RunUntilCameraRests();
}

MapSlide& MapFixture::Slide() {
  MapSlide* slide = Engine::World::Current().FindComponent<MapSlide>();
  EXPECT_NE(slide, nullptr);
  return *slide;
}

MapItem& MapFixture::Item(GameScenes level) {
  MapItem* item = MapItemsController::GetInstance()->GetMapItem(static_cast<int>(level));
  EXPECT_NE(item, nullptr);
  return *item;
}

Engine::Vector2 MapFixture::OnScreen(GameScenes level) {
  const Engine::Vector3 at =
      Engine::Camera::Main()->WorldToScreenPoint(Item(level).GetTransform().Position());
  return {at.x, at.y};
}

float MapFixture::CameraX() {
  return Engine::Camera::Main()->GetTransform().Position().x;
}

float MapFixture::CentredX(GameScenes level) {
  return MapItemsController::GetInstance()->GetMapItemPosition(static_cast<int>(level)) -
         MapSlide::CAMERA_OFFSET;
}

void MapFixture::Hold(Engine::Vector2 at, int frames) {
  harness.PointerDown(at);
  harness.RunFrames(frames);
  harness.PointerUp(at);
  harness.RunFrames(1);
}
