#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/progress/AppData.h"
#include "game/running/HeroController.h"
#include "tests/support/Harness.h"

namespace {

class RunningPilotTest : public ::testing::TestWithParam<bool> {
 protected:
  RunningPilotTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
  }
  ~RunningPilotTest() override { AppData::ResetInstance(); }

  Testing::Harness harness;
};

// The pilot picks the age in the main menu as a child would, then keeps Flumo on the belt the
// whole minute: he never falls, and every award of the game is paid.
TEST_P(RunningPilotTest, KeepsFlumoOnTheBeltForTheWholeGameInEitherAgeMode) {
  const bool five_plus = GetParam();
  Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
  object.MarkPersistent();
  auto& autoplayer = object.AddComponent<Autoplayer>();
  autoplayer.plan.levels = {GameScenes::RUNNING};
  autoplayer.plan.five_plus = five_plus;
  int falls = 0;
  bool was_falling = false;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        const HeroController* runner = HeroController::GetInstance();
        const bool falling = runner && runner->IsFalling();
        falls += falling && !was_falling;
        was_falling = falling;
        return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty();
      },
      20000));
  const AutoplayRecord& record = Autoplayer::Record();
  EXPECT_EQ(record.failure, "");
  EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{"RUNNING"});
  EXPECT_EQ(falls, 0);
  const AppData& progress = AppData::GetInstance();
  EXPECT_EQ(progress.IsGameFivePlus(), five_plus);
  // An award every two seconds of the 59: thirty of them.
  EXPECT_EQ(progress.GetBurntKkal(), 30 * HeroController::RUN_AWARD);
  EXPECT_EQ(progress.GetStarsCount(GameScenes::RUNNING), 5);
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(AgeModes, RunningPilotTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "FivePlus" : "TwoPlus"; });

}  // namespace
