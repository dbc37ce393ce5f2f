/*
 * Plays the tire course through button presses and checks where Flumo stands, what he is paid and
 * what the buttons and the camera show. Most tests open a row of 'O' and '_', let the free hop
 * reach place 0, then press and either wait for the landing or stop partway through the hop. The
 * place number can change at the press, while an award counts only after its flight, so
 * kilocalories are compared after Settle or a similar wait. The last test plays nothing and checks
 * the shipped course string itself.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/indicators/PedalController.h"
#include "game/scenes/TireRunningScene.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "game/tirerunning/JumpingProcess.h"
#include "tests/game/tirerunning/TireRunningFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

class JumpingProcessTest : public TireRunningFixture {
 protected:
  static bool PanelShown() { return EndGamePanel::GetInstance()->IsShown(); }
  static Engine::Color Colour(bool two) {
    return Button(two).Owner().GetComponent<Engine::Image>()->color;
  }
  static bool Green(bool two) { return Colour(two) == Engine::Color{0, 1, 0, 1}; }
  // Opens the course and waits for the free first hop onto place 0.
  bool OpenOnPlaceZero(const std::string& course, bool five_plus = true) {
    Open(course, five_plus);
    RunSeconds(JumpingProcess::FIRST_HOP_DELAY);
    // False both when he has not landed in time and when he stands on another place, so the tests
    // assert it before they rely on place 0.
    return Land() && Process().CurrentTire() == 0;
  }
  // Presses and waits for the landing.
  bool Hop(bool two) {
    Press(two);
    // True says that he is no longer jumping, not where he stands: after a fall it also comes once
    // he has climbed out, so the place needs its own check.
    return Land();
  }
};

TEST_F(JumpingProcessTest, TheFirstHopIsFreeEveryHopOntoATirePaysAndTheCameraFollows) {
  Open("OOOOOOOOOO");
  const float start = HeroX();
  RunSeconds(0.9);
  Press(false);
  EXPECT_EQ(Process().CurrentTire(), -1) << "no press before the first hop";
  EXPECT_EQ(HeroX(), start);
  ASSERT_TRUE(Land());
  EXPECT_EQ(Process().CurrentTire(), 0);
  EXPECT_FLOAT_EQ(HeroX(), PlaceX(0));
  Settle();
  EXPECT_EQ(Kkal(), 0);

  // From place 0 this leads to place 1. Had the second press, 0.3 s into the hop, counted as well,
  // he would end on place 2.
  Press(false);
  RunSeconds(0.3);
  Press(false);  // in the air: ignored
  ASSERT_TRUE(Land());
  EXPECT_EQ(Process().CurrentTire(), 1);
  ASSERT_TRUE(Hop(true));
  EXPECT_EQ(Process().CurrentTire(), 3);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(HeroX(), PlaceX(3));
  Settle();
  // Pay goes by the hop, not by the distance: 0 to 1 and 1 to 3 cover three places but earn two
  // awards. The free first hop plays the jump too, so the trigger count is 3.
  EXPECT_EQ(Kkal(), 2 * JumpingProcess::TIRE_AWARD);
  EXPECT_EQ(Consumed("jump_normal"), 3);
  const float camera = Engine::Camera::Main()->GetTransform().Position().x;
  // The camera takes Flumo's x but stops at min_X and max_X, so near the ends of the row the two
  // differ.
  EXPECT_FLOAT_EQ(camera, std::clamp(HeroX(), Process().min_X, Process().max_X));
}

TEST_F(JumpingProcessTest, AGapMakesFlumoFallLaughAndClimbOutOntoTheNextPlaceWithoutPay) {
  ASSERT_TRUE(OpenOnPlaceZero("OO_OOO"));
  ASSERT_TRUE(Hop(false));
  // Place 2 is the gap. The checks follow one fall: the trigger by 0.15 s, the laugh at 0.85 s,
  // and at 2.35 s he is at the gap's own x, still counted as jumping.
  Press(false);
  RunSeconds(0.15);
  EXPECT_EQ(Consumed("fall"), 1);
  RunSeconds(0.7);
  EXPECT_TRUE(Playing("Smex 1"));
  RunSeconds(1.5);
  EXPECT_EQ(Process().CurrentTire(), 2);
  EXPECT_FLOAT_EQ(HeroX(), PlaceX(2));
  // If this press counted, he would go on to place 4. Instead he climbs out by himself onto place
  // 3.
  Press(true);
  EXPECT_EQ(Process().CurrentTire(), 2) << "stuck in the puddle";
  ASSERT_TRUE(Land());
  EXPECT_EQ(Process().CurrentTire(), 3);
  EXPECT_FLOAT_EQ(HeroX(), PlaceX(3));
  Settle();
  EXPECT_EQ(Kkal(), JumpingProcess::TIRE_AWARD) << "only the hop onto place 1 pays";
}

TEST_F(JumpingProcessTest, TheLastPlaceEndsTheGameWithABonusAndAJumpPastItLandsOnIt) {
  // From place 2 of four, one place leads to 3 and two places would lead to 4, which does not
  // exist and is cut back to 3. Both runs must therefore end alike, pay included.
  for (const bool two : {false, true}) {
    SCOPED_TRACE(two ? "two places from the second-to-last" : "one place");
    ASSERT_TRUE(OpenOnPlaceZero("OOOO"));
    ASSERT_TRUE(Hop(false));
    ASSERT_TRUE(Hop(false));
    ASSERT_EQ(Process().CurrentTire(), 2);
    Press(two);
    EXPECT_EQ(Process().CurrentTire(), 3);
    EXPECT_TRUE(Process().IsOver());
    RunSeconds(1.3);
    EXPECT_FLOAT_EQ(HeroX(), PlaceX(3));
    // Three paid hops: 0 to 1, 1 to 2 and 2 to 3.
    EXPECT_EQ(Kkal(), 3 * JumpingProcess::TIRE_AWARD) << "the bonus is still in the air";
    RunSeconds(1.0);
    EXPECT_FALSE(PanelShown());
    RunSeconds(0.3);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Kkal(), 3 * JumpingProcess::TIRE_AWARD + JumpingProcess::FINISH_AWARD);
  }
  // Runs for over a minute after the finish. The log covers both rounds of the loop, so a clock
  // left running in the second would show up here.
  RunSeconds(65);
  EXPECT_FALSE(harness.Log().Contains(Engine::LogType::Info, "Game ended"))
      << "the finish stopped the clock";
}

TEST_F(JumpingProcessTest, InTwoPlusModeTheButtonsThatLandOnATireTurnGreen) {
  struct Case {
    const char* course;  // Flumo hops from place 1
    bool one, two;
  };
  Open("OOOO", false);
  // Still before the free hop, so the hint is for place 0, one place ahead, and the two-place
  // button stays off.
  RunSeconds(0.6);
  EXPECT_TRUE(Green(false) && Button(false).IsActive()) << "the first hint";
  EXPECT_FALSE(Green(true) || Button(true).IsActive());
  // From place 1 the buttons aim at places 2 and 3. In "OOO_O" place 3 is a gap, in "OO_OO" place
  // 2 is. In "OOO" place 3 is past the end: such a jump would still land on the last tire, but it
  // gets no hint.
  for (const Case c : {Case{"OOOOO", true, true}, Case{"OOO_O", true, false},
                       Case{"OO_OO", false, true}, Case{"OOO", true, false}}) {
    SCOPED_TRACE(c.course);
    ASSERT_TRUE(OpenOnPlaceZero(c.course, false));
    Press(false);
    RunSeconds(0.6);
    EXPECT_FALSE(Button(false).IsActive() || Button(true).IsActive()) << "reset at the press";
    RunSeconds(0.7);
    EXPECT_EQ(Button(false).IsActive(), c.one);
    EXPECT_EQ(Button(true).IsActive(), c.two);
    EXPECT_EQ(Green(false), c.one);
    EXPECT_EQ(Green(true), c.two);
  }
  ASSERT_TRUE(OpenOnPlaceZero("OOOOO", true));
  ASSERT_TRUE(Hop(false));
  // Longer than the 1.3 s after which the two-plus hints above are showing, so a late hint would
  // be caught.
  RunSeconds(1.5);
  EXPECT_FALSE(Button(false).IsActive() || Button(true).IsActive()) << "five-plus: no hint";
  EXPECT_EQ(Colour(false), Engine::Color::White());
}

TEST_F(JumpingProcessTest, APausedLevelStandsStillAndIgnoresPresses) {
  ASSERT_TRUE(OpenOnPlaceZero("OOOOOO"));
  Press(false);
  harness.RunFrames(18);  // in the air
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  // One frame lets the pause take hold before the position and the clock are noted for an exact
  // comparison.
  harness.RunFrames(1);
  const Engine::Vector3 at = Find("Flumo").GetTransform().Position();
  const float left = GameTimer::GetInstance()->TimeLeft();
  RunSeconds(3);
  Press(true);
  EXPECT_EQ(Find("Flumo").GetTransform().Position(), at);
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), left);
  EXPECT_EQ(Kkal(), 0) << "the award waits in the air";
  TOLM::PauseManager::SetPause(false);
  ASSERT_TRUE(Land());
  // A press kept for later would have taken him on from place 1 to place 3.
  EXPECT_EQ(Process().CurrentTire(), 1) << "the press while paused was dropped";
  EXPECT_FLOAT_EQ(HeroX(), PlaceX(1));
  Settle();
  EXPECT_EQ(Kkal(), JumpingProcess::TIRE_AWARD);
}

TEST(TireCourseTest, EveryGapCanBeJumpedAndTheRowEndsOnATire) {
  const std::string_view course = TireRunningScene::COURSE;
  ASSERT_GE(course.size(), 3u);
  EXPECT_EQ(course.substr(0, 2), "OO") << "the first hint points one place ahead";
  EXPECT_EQ(course.back(), 'O');
  // A jump reaches at most two places, so from the tire before "__" both buttons would lead into a
  // gap.
  for (std::size_t i = 0; i + 1 < course.size(); ++i)
    EXPECT_FALSE(course[i] == '_' && course[i + 1] == '_') << "two gaps at " << i;
}

}  // namespace
