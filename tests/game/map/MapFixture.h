#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Vector2.h"
#include "game/map/MapItem.h"
#include "game/map/MapSlide.h"
#include "game/progress/GameScenes.h"
#include "tests/support/Harness.h"

// The whole game in a headless run, settled in the main menu; OpenMap() switches to the map.
class MapFixture : public ::testing::Test {
 protected:
  MapFixture();
  ~MapFixture() override;

  // Switches to the map and waits until it is up, the screen clear and the camera still.
  void OpenMap();
  void RunUntilSettledIn(const std::string& scene);
  void RunUntilCameraRests();

  MapSlide& Slide();
  MapItem& Item(GameScenes level);
  Engine::Vector2 OnScreen(GameScenes level);
  float CameraX();
  // The camera's x when `level` is centred.
  float CentredX(GameScenes level);
  // Presses at `at`, holds for `frames` frames, releases and runs the release's frame.
  void Hold(Engine::Vector2 at, int frames);

  Testing::Harness harness;
};
