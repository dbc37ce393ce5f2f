/*
 * Runs the template backend with a runtime whose one scene counts its builds, and checks frames,
 * scene and screen size.
 */
#include <gtest/gtest.h>

#include "engine/backend/template/TemplateBackend.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

TEST(TemplateBackendTest, RunsFramesOfAStartedScene) {
  Runtime runtime;
  int built = 0;
  runtime.Scenes().Register("Start", [&] { ++built; });
  TemplateBackend backend(runtime);
  runtime.Start();
  EXPECT_EQ(backend.Run(5), 5);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  int asked = 0;
  // The callback answers false for asks 1 to 3 and true on the fourth, so three frames are
  // counted.
  EXPECT_EQ(backend.Run(-1, [&] { return ++asked > 3; }), 3) << "stops when asked";
}

}  // namespace
}  // namespace Engine
