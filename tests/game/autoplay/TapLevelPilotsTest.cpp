/*
 * Runs three levels through the autoplayer in both age modes, with one shared test body. The
 * parameter is a pair of level and age mode: it fills the pilot's plan, and the same two values
 * are then expected back from the record and the stored progress. Only what holds for all three
 * levels is checked, so the star count is a minimum and no exact award appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

namespace {

// A level played by its pilot from a fresh install, in the age mode chosen in the main menu.
class TapLevelPilotsTest : public ::testing::TestWithParam<std::tuple<GameScenes, bool>> {
 protected:
  TapLevelPilotsTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
  }
  // Progress is a singleton that outlives the fixture, so without this reset one case would hand
  // its stars and age mode to the next.
  ~TapLevelPilotsTest() override { AppData::ResetInstance(); }

  Testing::Harness harness;
};

TEST_P(TapLevelPilotsTest, EarnsAtLeastOneStarWithoutAnError) {
  const auto [level, five_plus] = GetParam();
  Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
  object.MarkPersistent();
  Autoplayer& autoplayer = object.AddComponent<Autoplayer>();
  autoplayer.plan.levels = {level};
  autoplayer.plan.five_plus = five_plus;
  ASSERT_TRUE(harness.RunUntil(
      [] { return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty(); },
      20000));
  const AutoplayRecord& record = Autoplayer::Record();
  EXPECT_EQ(record.failure, "");
  // The record keeps levels by name, so the enum value is turned into text before the comparison.
  const std::string name(Engine::EnumNames<GameScenes>::ToString(level));
  EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{name});
  const AppData& progress = AppData::GetInstance();
  EXPECT_EQ(progress.IsGameFivePlus(), five_plus);
  EXPECT_GE(progress.GetStarsCount(level), 1);
  EXPECT_TRUE(harness.Log().Contains(Engine::LogType::Info, "Game ended"));
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
}

// Three levels times two modes make six cases. The level name and the mode are joined with an
// underscore, which keeps every case name unique and within the characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Levels, TapLevelPilotsTest,
    ::testing::Combine(::testing::Values(GameScenes::JUMPING_ROPES, GameScenes::HORIZONTAL_BAR,
                                         GameScenes::EXERSIZE_BIKE),
                       ::testing::Bool()),
    [](const auto& test) {
      return std::string(Engine::EnumNames<GameScenes>::ToString(std::get<0>(test.param))) +
             (std::get<1>(test.param) ? "_FivePlus" : "_TwoPlus");
    });

}  // namespace
