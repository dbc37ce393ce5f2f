#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Harness.h"

namespace TOLM {

// A run with the foundation's, the scene loader's and the UI kit's start-up, in the first scene
// with the screen clear; a 1280×720 screen with an event system and a canvas of one unit per
// pixel; no advertisement on screen. The click sound of the settings is `kClickSound`.
class UiKitFixture : public ::testing::Test {
 protected:
  static constexpr const char* kClickSound = "Pop - Soft";
  // Where an element at the canvas centre is on screen.
  static constexpr Engine::Vector2 kCentre{640, 360};

  UiKitFixture();
  ~UiKitFixture() override;

  // A 100×100 image at the canvas centre, in the started run.
  Engine::SceneObject& MakeElement(const std::string& name);
  // Frames until no scene switch runs; fails the test after `max_frames`.
  void RunUntilIdle(long max_frames = 600);
  void Click() { harness.Tap(kCentre); }
  bool Logged(Engine::LogType type, const std::string& line) {
    return harness.Log().Contains(type, line);
  }

  Testing::Harness harness;
  Engine::Canvas* canvas = nullptr;
};

}  // namespace TOLM
