/*
 * Runs the autoplayer through the bonus gym once per age mode and checks what it leaves behind.
 * The fixture brings the game up, the test gives the pilot a plan of one level, and the harness
 * runs until the shared record reports a finish or a failure. The checks that follow read that
 * record, the AppData singleton and the log, so they make sense only once the run is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/bonusgame/BonusGameController.h"
#include "game/bonusgame/GymMachine.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

namespace {

// The pilot plays the bonus gym from a fresh install in the age mode it picks in the main menu.
class BonusGamePilotTest : public ::testing::TestWithParam<bool> {
 protected:
  BonusGamePilotTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
  }
  // A destructor body runs before the members go, so the progress is reset while the harness still
  // exists.
  ~BonusGamePilotTest() override { AppData::ResetInstance(); }

  Testing::Harness harness;
};

INSTANTIATE_TEST_SUITE_P(AgeModes, BonusGamePilotTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "FivePlus" : "TwoPlus"; });

TEST_P(BonusGamePilotTest, WorksThroughEveryMachineAndEarnsStars) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
  object.MarkPersistent();
  auto& autoplayer = object.AddComponent<Autoplayer>();
  autoplayer.plan.levels = {GameScenes::BONUS_GAME};
  autoplayer.plan.five_plus = GetParam();
  bool last_done = false;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        if (const BonusGameController* gym = BonusGameController::GetInstance()) {
          // Remembered once seen, because the gym may be gone by the time the run stops and could
          // not be asked then.
          const auto& last = gym->gameScenes[BonusGameController::MACHINES - 1];
          last_done = last_done || (last && last->GetComponent<GymMachine>()->IsFinished());
        }
        // A failure stops the wait too, so its text shows up in the check below instead of a bare
        // timeout.
        return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty();
      },
      20000));
  const AutoplayRecord& record = Autoplayer::Record();
  EXPECT_EQ(record.failure, "");
  EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{"BONUS_GAME"});
  EXPECT_EQ(AppData::GetInstance().IsGameFivePlus(), GetParam()) << "stored by the menu";
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
  EXPECT_TRUE(last_done) << "the game ended on the last machine, not the clock";
  EXPECT_GE(AppData::GetInstance().GetStarsCount(GameScenes::BONUS_GAME), 1);
  // An assertion, since the next line indexes the first result.
  ASSERT_EQ(record.results.Items().size(), 1u);
  EXPECT_EQ(record.results.Items()[0].kkal, 2475) << "every repetition of every machine paid";
}

}  // namespace
