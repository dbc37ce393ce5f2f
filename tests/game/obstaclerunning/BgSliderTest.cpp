/*
 * Scrolls the real street for 3600 frames and checks after each one that its two tiles still meet
 * and still fill the camera's view. The obstacles are switched off first, so no touch can stop the
 * street.
 */
#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "game/scenes/ObstaclesRunningScene.h"
#include "tests/game/obstaclerunning/ObstaclesRunningFixture.h"

namespace {

class BgSliderTest : public ObstaclesRunningFixture {};

// For a whole game, on the widest phone screens too, the two tiles overlap and cover the view.
TEST_F(BgSliderTest, TheTwoTilesTakeTurnsWithoutAGap) {
  harness.SetScreenSize(1560, 720);
  Start();
  ClearTheStreet();
  const float half_tile = ObstaclesRunningScene::TILE_WIDTH / 2;
  const Engine::Camera& camera = *Engine::Camera::Main();
  const float half_view = camera.orthographic_size * camera.Aspect();
  int swaps = 0;
  float first = Find("StreetTile1").GetTransform().Position().x;
  for (long frame = 0; frame < 60 * 60; ++frame) {
    RunFrames(1);
    const float a = Find("StreetTile1").GetTransform().Position().x;
    const float b = Find("StreetTile2").GetTransform().Position().x;
    // The street moves left, so a larger x than in the frame before means that this tile has
    // jumped to the right end.
    swaps += a > first;
    first = a;
    // minmax returns references, so a and b have to be named variables that outlive this line.
    const auto [left, right] = std::minmax(a, b);
    ASSERT_GT(left + half_tile, right - half_tile) << "a gap at frame " << frame;
    ASSERT_LE(left - half_tile, -half_view) << frame;
    ASSERT_GE(right + half_tile, half_view) << frame;
  }
  EXPECT_GE(swaps, 7) << "about 320 units of street in a minute";
}

}  // namespace
