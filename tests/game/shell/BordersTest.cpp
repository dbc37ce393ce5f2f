/*
 * Checks that Borders measures the camera's top right corner in world units once and keeps it, and
 * that a missing camera leaves nothing kept. The instance is shared, so the fixture drops it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/shell/Borders.h"
#include "tests/support/Harness.h"

namespace {

class BordersTest : public ::testing::Test {
 protected:
  BordersTest() { Borders::ResetInstance(); }
  ~BordersTest() override { Borders::ResetInstance(); }
  void AddCamera() {
    harness.AddScene(
        "Level", [] { Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>(); });
    harness.Start();
  }
  Testing::Harness harness;
};

TEST_F(BordersTest, IsTheTopRightCornerAsFirstMeasured) {
  harness.SetScreenSize(1024, 768);
  AddCamera();
  EXPECT_NEAR(Borders::GetInstance().GetWidthInWorldPosition(), 5 * 1024.0f / 768, 1e-4f);
  EXPECT_NEAR(Borders::GetInstance().GetHeightInWorldPosition(), 5, 1e-4f);
  // A fresh measure would now give 5 * 1280 / 720, about 8.89; the kept one is about 6.67.
  harness.SetScreenSize(1280, 720);
  EXPECT_NEAR(Borders::GetInstance().GetWidthInWorldPosition(), 5 * 1024.0f / 768, 1e-4f);
}

TEST_F(BordersTest, WithoutACameraItTellsAndMeasuresOnceOneExists) {
  EXPECT_EQ(Borders::GetInstance().GetHeightInWorldPosition(), 0);
  EXPECT_TRUE(harness.Log().Contains(Engine::LogType::Error, "Borders: no main camera"));
  AddCamera();
  // No size was set in this test: the expected width rests on the harness starting at 1280 by 720.
  EXPECT_NEAR(Borders::GetInstance().GetWidthInWorldPosition(), 5 * 1280.0f / 720, 1e-4f);
}

}  // namespace
