/*
 * Plays kick-boxing rounds in simulated time and checks what a hit does to the icons, the counter
 * and the trainer's animation triggers. A typical test starts the scene, waits for the conveyor to
 * stop, hits by button or bag zone, and compares the state with a snapshot taken before. The order
 * matters: a hit counts only while the conveyor stands still, and its award shows in Kkal() once
 * the label has landed. The parameterised tests run in both age modes, with Hit() choosing the
 * input that fits the mode.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kickboxing/AttackController.h"
#include "game/kickboxing/HitIcon.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "tests/game/kickboxing/KickBoxingFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

using KickBoxingTest = KickBoxingFixture;

// In either mode: the age mode the main menu stored.
class KickBoxingModeTest : public KickBoxingFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool FivePlus() const { return GetParam(); }
  // Five-plus picks the button from the current icon's type, so the hit is always the matching
  // one. That reads Current(), so an icon must be current even where the hit is expected to be
  // ignored.
  void Hit() {
    if (FivePlus())
      Tap(Current().GetAttackType() == AttackTypes::HAND ? "HandButton" : "LegButton");
    else
      TapZone(2);
  }
};

// Compares red, green and blue within 0.001 each; alpha is left out, so a fading icon still
// matches its tint.
bool Tinted(const HitIcon& icon, Engine::Color color) {
  const Engine::Color c = icon.GetComponent<Engine::SpriteRenderer>()->color;
  return std::abs(c.r - color.r) < 1e-3f && std::abs(c.g - color.g) < 1e-3f &&
         std::abs(c.b - color.b) < 1e-3f;
}

INSTANTIATE_TEST_SUITE_P(AgeModes, KickBoxingModeTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "FivePlus" : "TwoPlus"; });

TEST_P(KickBoxingModeTest, TheIntroHoldsEverythingForThreeSecondsWhileTheTrainerExplainsTheMode) {
  Start(FivePlus());
  RunSeconds(1.1);
  EXPECT_TRUE(Playing(FivePlus() ? "hp-27" : "hp-28", true));
  EXPECT_TRUE(Controller().Icons().empty());
  EXPECT_EQ(Find("FivePlusButtons").ActiveSelf(), FivePlus()) << "buttons only in five-plus";
  // 1.1 + 1.8 = 2.9 seconds, just inside the three-second intro; the 0.2 that follows crosses its
  // end at 3.1.
  RunSeconds(1.8);
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), 60) << "the clock waits for the intro";
  RunSeconds(0.2);
  ASSERT_EQ(Controller().Icons().size(), 1u);
  EXPECT_EQ(Consumed("Flumo", "boxing_Idle"), 1);
  EXPECT_TRUE(harness.RunUntil([] { return Playing("hp-29", true); }, 3 * 60));
  // RunUntil returns false on timeout, so in two-plus mode this passes only if the line stays
  // unheard for the full 360 frames.
  EXPECT_EQ(harness.RunUntil([] { return Playing("hp-30", true); }, 6 * 60), FivePlus());
}

TEST_P(KickBoxingModeTest, IconsAlternateStartingGreenWithAHandAndStopOverTheBagForAHit) {
  Start(FivePlus());
  ASSERT_TRUE(WaitForStop());
  const auto& icons = Controller().Icons();
  ASSERT_GE(icons.size(), 3u);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i]->GetAttackType(), i % 2 == 0 ? AttackTypes::HAND : AttackTypes::LEG) << i;
    EXPECT_TRUE(Tinted(*icons[i], i == 0 ? HitIcon::NEEDED : HitIcon::WAITING)) << i;
    // The first icon has none ahead of it, and i - 1 would wrap round on an unsigned index.
    if (i == 0) continue;
    const float gap =
        icons[i - 1]->GetTransform().Position().x - icons[i]->GetTransform().Position().x;
    EXPECT_NEAR(gap, AttackController::ICON_SPACING, 2 * HitIcon::SPEED) << "evenly spaced";
  }
  const float stopped = icons[0]->GetTransform().Position().x;
  EXPECT_NEAR(stopped, 0, HitIcon::SPEED + 1e-4f) << "stops at the camera's x";
  RunSeconds(0.5);
  EXPECT_EQ(icons[0]->GetTransform().Position().x, stopped) << "waits for the hit";

  Hit();
  RunSeconds(0.2);
  EXPECT_TRUE(Tinted(*icons[0], HitIcon::EXECUTED));
  EXPECT_TRUE(icons[0]->IsMovingTop());
  EXPECT_TRUE(Tinted(*icons[1], HitIcon::NEEDED)) << "the next one turns green";
  EXPECT_TRUE(Controller().IsConveyorMoving());
  LetLabelsLand();
  EXPECT_EQ(Kkal(), AttackController::HIT_AWARD);
  // The list keeps its entry, but the reference in it tests false once the icon is gone.
  EXPECT_FALSE(icons[0]) << "gone after its flight";

  // A hit while the conveyor moves is ignored.
  ASSERT_TRUE(WaitForStop());
  Hit();
  // Two frames let the first hit set the conveyor moving again, so that the second Hit() arrives
  // while it runs.
  harness.RunFrames(2);
  ASSERT_TRUE(Controller().IsConveyorMoving());
  const HitIcon* next = Controller().CurrentIcon();
  Hit();
  LetLabelsLand();
  EXPECT_EQ(Controller().CurrentIcon(), next);
  // Three hits in all, but only the two made at a stop are paid.
  EXPECT_EQ(Kkal(), 2 * AttackController::HIT_AWARD);
}

TEST_P(KickBoxingModeTest, PausedTheConveyorTheClockAndTheHitsStandStill) {
  Start(FivePlus());
  // Half a second past the three-second intro, the first icon is on its way but not yet over the
  // bag.
  RunSeconds(3.5);
  ASSERT_TRUE(Controller().IsConveyorMoving());
  // The moving case has to come first: the second pass lets the same icon travel on until it
  // stops.
  for (const bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "waiting for a hit" : "moving");
    if (waiting) {
      ASSERT_TRUE(WaitForStop());
    }
    const std::size_t count = Controller().Icons().size();
    const float x = Controller().Icons().back()->GetTransform().Position().x;
    const float left = GameTimer::GetInstance()->TimeLeft();
    const HitIcon* current = Controller().CurrentIcon();
    const int kkal = Kkal();
    SetPauseMenuAside();
    TOLM::PauseManager::SetPause(true);
    RunSeconds(2);
    Hit();
    RunSeconds(2);
    EXPECT_EQ(Controller().Icons().size(), count);
    EXPECT_EQ(Controller().Icons().back()->GetTransform().Position().x, x);
    EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), left);
    EXPECT_EQ(Controller().CurrentIcon(), current) << "the hit while paused is ignored";
    TOLM::PauseManager::SetPause(false);
    // Time runs on after the pause before the counter is read, so a hit that had merely been
    // queued would show up here.
    LetLabelsLand();
    EXPECT_EQ(Kkal(), kkal);
  }
  // The second pass left the conveyor stopped with its icon unhit, so this hit needs no new wait.
  Hit();
  LetLabelsLand();
  EXPECT_EQ(Kkal(), AttackController::HIT_AWARD) << "play goes on after the pause";
}

TEST_F(KickBoxingTest, InFivePlusOnlyTheMatchingButtonPaysButEitherConsumesTheIcon) {
  Start(true);
  // The rows follow the conveyor's own order of hand, leg, hand, leg, so they cannot be
  // rearranged. Only the second and third match their button and pay.
  const struct {
    const char* button;
    AttackTypes icon;
    int pays;
  } cases[] = {{"LegButton", AttackTypes::HAND, 0},
               {"LegButton", AttackTypes::LEG, AttackController::HIT_AWARD},
               {"HandButton", AttackTypes::HAND, AttackController::HIT_AWARD},
               {"HandButton", AttackTypes::LEG, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(WaitForStop());
    ASSERT_EQ(Current().GetAttackType(), c.icon);
    const HitIcon* icon = &Current();
    const int before = Kkal();
    Tap(c.button);
    LetLabelsLand();
    EXPECT_NE(Controller().CurrentIcon(), icon) << "consumed";
    EXPECT_EQ(Kkal() - before, c.pays);
  }
  // Each button was tapped twice and may trigger either of two moves, so only the pair sums are
  // fixed. They add up to four, which shows that the two unpaid taps are animated as well.
  EXPECT_EQ(Consumed("Flumo", "boxingHitOne") + Consumed("Flumo", "boxingHitFour"), 2);
  EXPECT_EQ(Consumed("Flumo", "boxingHitTwo") + Consumed("Flumo", "boxingHitThree"), 2);
  // The bag takes no taps in five-plus mode.
  ASSERT_TRUE(WaitForStop());
  const HitIcon* icon = &Current();
  TapZone(1);
  LetLabelsLand();
  EXPECT_EQ(Controller().CurrentIcon(), icon);
}

TEST_F(KickBoxingTest, InTwoPlusEveryZoneOfTheBagPaysAndPicksItsMove) {
  Start(false);
  const char* triggers[] = {"boxingHitOne", "boxingHitTwo", "boxingHitThree", "boxingHitFour"};
  for (int zone = 1; zone <= 4; ++zone) {
    SCOPED_TRACE(zone);
    ASSERT_TRUE(WaitForStop());
    const int before = Kkal();
    TapZone(zone);
    LetLabelsLand();
    EXPECT_EQ(Kkal() - before, AttackController::HIT_AWARD);
    EXPECT_EQ(Consumed("Flumo", triggers[zone - 1]), 1);
  }
  EXPECT_FALSE(Find("FivePlusButtons").ActiveInHierarchy());
}

TEST_F(KickBoxingTest, TheKickSoundsOnTheFirstFourthAndSeventhHit) {
  Start(false);
  std::vector<int> sounded;
  for (int hit = 1; hit <= 7; ++hit) {
    // The previous sound must have ended first; otherwise the check after the tap could take its
    // tail for a new one.
    ASSERT_TRUE(harness.RunUntil([] { return !Playing("Udar nogoy"); }, 600));
    ASSERT_TRUE(WaitForStop());
    TapZone(1);
    if (Playing("Udar nogoy")) sounded.push_back(hit);
  }
  EXPECT_EQ(sounded, (std::vector<int>{1, 4, 7}));
}

TEST_F(KickBoxingTest, TheEndStopsTheFeederAndTheHitsAndOpensThePanelThreeSecondsLater) {
  Start(true);
  ASSERT_TRUE(WaitForStop());
  GameTimer::GetInstance()->ForceEndGame();
  // The forced end is not relied on to act at once: the snapshots below are taken only when the
  // controller reports that it is over.
  ASSERT_TRUE(harness.RunUntil([] { return AttackController::GetInstance()->IsOver(); }, 120));
  const std::size_t count = Controller().Icons().size();
  const HitIcon* waiting = Controller().CurrentIcon();
  const int kkal = Kkal();
  Tap("HandButton");
  // 2.5 seconds is still short of the panel's three-second delay, and the 0.6 below brings the
  // total to 3.1.
  RunSeconds(2.5);
  EXPECT_EQ(Controller().Icons().size(), count);
  EXPECT_FALSE(EndGamePanel::GetInstance()->IsShown());
  RunSeconds(0.6);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_EQ(Kkal(), kkal);
  EXPECT_EQ(Controller().CurrentIcon(), waiting);
}

}  // namespace
