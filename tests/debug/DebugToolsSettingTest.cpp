/*
 * Starts the game once per settings record and checks whether quick taps on the marked element
 * open the code question. The start scene holds nothing but that element, so every tap lands on it
 * and the settings alone decide the outcome. The result is read from the world's objects by name.
 */
#include <gtest/gtest.h>

#include "debug/HiddenInformation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "foundation/ServiceContainer.h"
#include "tests/foundation/SettingsRecords.h"
#include "tests/support/Harness.h"
#include "ui/CanvasConstructor.h"

namespace {

using TOLM::CanvasConstructor;
using TOLM::HiddenInformation;

// A start scene that is only the marked element, filling the screen.
void MarkedScene() {
  TOLM::ServiceContainer::CheckContainer();
  Engine::RectTransform& canvas =
      CanvasConstructor::CreateCanvas("Canvas", Engine::Canvas::RenderMode::ScreenSpaceOverlay, 0);
  Engine::SceneObject& mark = CanvasConstructor::AddObject("Mark", canvas, {0, 0, 1, 1}, {});
  mark.AddComponent<Engine::Image>();
  mark.AddComponent<HiddenInformation>();
}

// Searches by name because the window is built only when the taps succeed; in the closed cases
// there is no object to hold on to.
bool AccessShown() {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == "AccessWindow") return true;
  return false;
}

// A store build leaves the testers' tools out through its settings alone.
TEST(DebugToolsSettingTest, TheWayInIsOpenOnlyWhileTheSettingsAllowIt) {
  struct Case {
    const char* settings;
    bool opens;
  };
  // The code is the same in all cases, so only debug_tools differs. A missing entry counts as
  // false: the tools have to be switched on expressly.
  const Case cases[] = {{R"({"hidden_info_code": "7392"})", false},
                        {R"({"debug_tools": false, "hidden_info_code": "7392"})", false},
                        {R"({"debug_tools": true, "hidden_info_code": "7392"})", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // Each case gets its own harness, and its record is written before Start(), so no settings
    // from the case before are in force.
    Testing::Harness harness;
    TOLM::SettingsRecords records(harness.DataDir());
    records.Write("ProjectSettings", c.settings);
    harness.AddScene("Start", &MarkedScene);
    harness.Start();
    harness.RunFrames(2);
    // One tap more than required_clicks, the same for every case, so the closed ones do not stay
    // shut for want of taps.
    for (int i = 0; i < HiddenInformation::required_clicks + 1; ++i) harness.Tap({640, 360});
    harness.RunFrames(5);
    EXPECT_EQ(AccessShown(), c.opens);
  }
}

}  // namespace
