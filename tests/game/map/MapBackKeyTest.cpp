#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "tests/game/map/MapFixture.h"
#include "ui/DialoguePanel.h"

namespace {

class MapBackKeyTest : public MapFixture {};

// The map goes back to the main menu; there, the back key asks the quit question instead.
TEST_F(MapBackKeyTest, TheBackKeyLeavesTheMapForTheMainMenuWhichAsksToQuit) {
  OpenMap();
  harness.PressKey(Engine::KeyCode::Back);
  RunUntilSettledIn("MainMenu");
  EXPECT_TRUE(TOLM::DialoguePanel::OpenPanelNames().empty());
  harness.PressKey(Engine::KeyCode::Back);
  harness.RunFrames(1);
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  EXPECT_EQ(TOLM::DialoguePanel::OpenPanelNames(), std::vector<std::string>{"QuitPanel"});
}

}  // namespace
