#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/kickboxing/AttackController.h"
#include "game/progress/AppData.h"
#include "game/shell/Score.h"
#include "tests/support/Harness.h"

namespace {

// The pilot plays kick boxing from a fresh install in the age mode it picks in the main menu.
class KickBoxingPilotTest : public ::testing::TestWithParam<bool> {
 protected:
  KickBoxingPilotTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
  }
  ~KickBoxingPilotTest() override { AppData::ResetInstance(); }

  Testing::Harness harness;
};

INSTANTIATE_TEST_SUITE_P(AgeModes, KickBoxingPilotTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "FivePlus" : "TwoPlus"; });

TEST_P(KickBoxingPilotTest, HitsEveryIconWithTheRightKindAndEarnsStars) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
  object.MarkPersistent();
  auto& autoplayer = object.AddComponent<Autoplayer>();
  autoplayer.plan.levels = {GameScenes::KICK_BOXING};
  autoplayer.plan.five_plus = GetParam();
  // Read just before the level ends: every consumed icon paid, so every hit was of its kind.
  int consumed = 0;
  int paid = 0;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        if (const AttackController* c = AttackController::GetInstance(); c && !c->IsOver()) {
          consumed = 0;
          for (const auto& icon : c->Icons()) consumed += !icon || !icon->IsNeeded();
          paid = Score::GetInstance()->GetBurntKkal();
        }
        return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty();
      },
      20000));
  const AutoplayRecord& record = Autoplayer::Record();
  EXPECT_EQ(record.failure, "");
  EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{"KICK_BOXING"});
  EXPECT_EQ(AppData::GetInstance().IsGameFivePlus(), GetParam()) << "stored by the menu";
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
  EXPECT_GE(AppData::GetInstance().GetStarsCount(GameScenes::KICK_BOXING), 1);
  // A hit a second at the least; the labels of the last few hits may still be in flight.
  EXPECT_GT(consumed, 50);
  EXPECT_GE(paid, (consumed - 6) * AttackController::HIT_AWARD);
}

}  // namespace
