/*
 * Checks the rules of the bonus gym by playing it: the machine order, the bonus time, how strokes
 * become repetitions, the age modes, the pause and the end of the game. Most tests start the
 * level, wait for the intro to pass and then reach a later machine by finishing the ones before
 * it. Input goes through real taps and swipes, and results are read from the machine's indicator,
 * the clock and the kkal total. Kkal arrive with floating labels, so that total is compared only
 * after the labels have had time to land.
 */
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/bonusgame/BicepsProcess.h"
#include "game/bonusgame/GymMachine.h"
#include "game/bonusgame/PressLieDownIndicator.h"
#include "game/bonusgame/PressLieDownProcess.h"
#include "game/bonusgame/SwipeController.h"
#include "game/indicators/SwitchingGameButton.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/FunEffects.h"
#include "game/shell/GameTimer.h"
#include "game/shell/ScreenOpacity.h"
#include "tests/game/bonusgame/BonusGameFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

using BonusGameTest = BonusGameFixture;
using Machines = BonusGameController::BonusGameScenes;
using Swipe = SwipeController::Swipe;

// Long enough to pass the distance limit in either direction, with no drift on the other axis.
// From the default press at 640, 360 a right swipe ends at 900, 360.
constexpr Engine::Vector2 kRight{260, 0};
constexpr Engine::Vector2 kLeft{-260, 0};
constexpr Engine::Vector2 kUp{0, 260};
constexpr Engine::Vector2 kDown{0, -260};

bool Green(const std::string& button) {
  return BonusGameFixture::Shown(button).GetComponent<SwitchingGameButton>()->IsActive();
}

// The table pins both limits from each side. Sideways needs more than 50 pixels with under 100 of
// vertical drift, while up and down need at least 100 with under 100 of sideways drift. So 100, 99
// is RIGHT, 99, 100 is TOP, and 100, 100 is neither because each axis spoils the other.
TEST(SwipeClassifyTest, SwipesNeedTheirDistanceAndLittleDriftTheOtherWay) {
  const struct {
    Engine::Vector2 by;
    Swipe swipe;
  } cases[] = {
      {{100, 99}, Swipe::RIGHT},   {{100, 100}, Swipe::NONE},  {{51, 0}, Swipe::RIGHT},
      {{50, 0}, Swipe::NONE},      {{-51, -99}, Swipe::LEFT},  {{-50, 0}, Swipe::NONE},
      {{99, 100}, Swipe::TOP},     {{0, -100}, Swipe::BOTTOM}, {{100, 100}, Swipe::NONE},
      {{-100, -100}, Swipe::NONE}, {{0, 99}, Swipe::NONE},     {{-99, 300}, Swipe::TOP},
  };
  const Engine::Vector2 press{400, 300};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.by.x) + ", " + std::to_string(c.by.y));
    EXPECT_EQ(SwipeController::Classify(press, press + c.by, 100), c.swipe);
  }
}

// Every machine in turn, the switches adding their time, and the last one ending the game with
// time left; every repetition paid.
TEST_F(BonusGameTest, TheMachinesComeInTheirOrderAndTheLastOneEndsTheGameAtOnce) {
  Start(false);
  ASSERT_TRUE(WaitForGameStart());
  std::vector<Machines> played;
  for (int i = 0; i < 7; ++i) {
    const auto machine = static_cast<Machines>(i);
    SCOPED_TRACE(i);
    ASSERT_TRUE(WaitForMachine(machine));
    played.push_back(Gym().Current());
    for (int other = 0; other < 7; ++other)
      EXPECT_EQ(Gym().gameScenes[other]->ActiveSelf(), other == i) << "only one machine on";
    // Enough time for every machine, and room under the clock's cap for the bonus.
    GameTimer::GetInstance()->AddTime(30 - TimeLeft());
    ASSERT_TRUE(PlayWithButtons(machine));
    EXPECT_FALSE(Machine(machine).Owner().ActiveSelf()) << "it switches itself off";
    if (machine == Machines::RUN_DEVICE) break;
    // The bonus belongs to the machine being entered, not to the one just finished. The tolerance
    // of 1 covers the fraction of a second that runs after the last press.
    const bool adds = BonusGameController::AddsTime(static_cast<Machines>(i + 1));
    EXPECT_NEAR(TimeLeft(), timeBeforeLastPress + (adds ? 20 : 0), 1);
    EXPECT_TRUE(ScreenOpacity::GetInstance()->IsBlocked()) << "blocked while switching";
  }
  EXPECT_EQ(played,
            (std::vector<Machines>{Machines::LEGS_SPLIT, Machines::RUNNING_BIKE,
                                   Machines::PRESS_LEGS, Machines::PRESS_LIE_DOWN, Machines::BICEPS,
                                   Machines::LEG_PRESS, Machines::RUN_DEVICE}));
  ASSERT_GT(timeBeforeLastPress, 5) << "time left when the last machine was done";
  // More than 5 seconds were still on the clock and the limit here is short, so the last machine
  // must have ended the game itself.
  EXPECT_TRUE(harness.RunUntil([] { return Gym().IsOver(); }, 62));
  EXPECT_FALSE(FunEffects::GetInstance()->isPossibleFunEffects);
  // Brackets the delay of the end panel: still hidden after 2.4 seconds, shown by 2.6.
  RunSeconds(2.4);
  EXPECT_FALSE(EndGamePanel::GetInstance()->IsShown());
  RunSeconds(0.2);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  LetLabelsLand();
  EXPECT_EQ(Kkal(), 2475);
}

TEST_F(BonusGameTest, ThreeSwitchesAddTwentySecondsUpToFiftyNine) {
  Start(false);
  ASSERT_TRUE(WaitForGameStart());
  // From 45 the bonus would give 65, so the clock stops at 59; from 30 it gives a plain 50. The
  // last three rows enter machines that add nothing.
  const struct {
    Machines next;
    float left;
    float after;
  } cases[] = {{Machines::PRESS_LEGS, 45, 59},   {Machines::PRESS_LEGS, 30, 50},
               {Machines::BICEPS, 30, 50},       {Machines::RUN_DEVICE, 10, 30},
               {Machines::RUNNING_BIKE, 30, 30}, {Machines::PRESS_LIE_DOWN, 30, 30},
               {Machines::LEG_PRESS, 30, 30}};
  GameTimer& timer = *GameTimer::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.next));
    // AddTime takes a difference, which may be negative, so this sets the clock to exactly the
    // wanted value.
    timer.AddTime(c.left - timer.TimeLeft());
    // No frame runs between the switch and the check, so the clock can be compared exactly.
    Gym().SwitchCurrentGameScene(c.next, 0);
    EXPECT_EQ(timer.TimeLeft(), c.after);
  }
}

TEST_F(BonusGameTest, TheBikeCountsEveryOtherAcceptedStrokeAndARepeatedButtonOnce) {
  Start(false);
  ASSERT_TRUE(WaitForGameStart());
  ASSERT_TRUE(PlayWithButtons(Machines::LEGS_SPLIT));
  ASSERT_TRUE(WaitForMachine(Machines::RUNNING_BIKE));
  EXPECT_TRUE(Green(GymMachine::LEFT_BUTTON));
  EXPECT_FALSE(Green(GymMachine::RIGHT_BUTTON));
  // Left is due, so this press is ignored. The next one is stroke one, and the repeated left is
  // ignored as well.
  TapButton(GymMachine::RIGHT_BUTTON);
  TapButton(GymMachine::LEFT_BUTTON);
  TapButton(GymMachine::LEFT_BUTTON);
  EXPECT_EQ(Repetitions(Machines::RUNNING_BIKE), 0) << "one stroke so far";
  EXPECT_TRUE(Green(GymMachine::RIGHT_BUTTON));
  // Stroke two completes the first repetition.
  TapButton(GymMachine::RIGHT_BUTTON);
  EXPECT_EQ(Repetitions(Machines::RUNNING_BIKE), 1);
  TapButton(GymMachine::RIGHT_BUTTON);
  // Stroke three, after another ignored repeat; the count moves again only with stroke four.
  TapButton(GymMachine::LEFT_BUTTON);
  EXPECT_EQ(Repetitions(Machines::RUNNING_BIKE), 1);
  TapButton(GymMachine::RIGHT_BUTTON);
  EXPECT_EQ(Repetitions(Machines::RUNNING_BIKE), 2);
}

TEST_F(BonusGameTest, ALegPressBeforeTheStartSwapsTheColoursButMovesNoLeg) {
  Start(false);
  RunSeconds(0.5);
  ASSERT_FALSE(Gym().gameStarted);
  // Three presses before the start swap the colours three times, which leaves right green although
  // no leg has moved. The colours and the due leg are now out of step.
  TapButton(GymMachine::LEFT_BUTTON);
  EXPECT_TRUE(Green(GymMachine::RIGHT_BUTTON));
  TapButton(GymMachine::RIGHT_BUTTON);
  TapButton(GymMachine::LEFT_BUTTON);
  ASSERT_TRUE(WaitForGameStart());
  LetLabelsLand();
  EXPECT_EQ(Kkal(), 0);
  EXPECT_EQ(Repetitions(Machines::LEGS_SPLIT), 0);
  // The left leg is still due: the right button, green now, moves nothing.
  ASSERT_TRUE(Green(GymMachine::RIGHT_BUTTON));
  // This press only swaps the colours back. The left and right presses after it move one leg each
  // and make the first repetition.
  TapButton(GymMachine::RIGHT_BUTTON);
  TapButton(GymMachine::LEFT_BUTTON);
  TapButton(GymMachine::RIGHT_BUTTON);
  EXPECT_EQ(Repetitions(Machines::LEGS_SPLIT), 1);
}

TEST_F(BonusGameTest, TheLegPressWaitsBeforeItsFirstPressAndLocksAfterEach) {
  Start(false);
  ASSERT_TRUE(WaitForGameStart());
  // The leg press is sixth in line, so the five machines before it have to be finished first.
  for (const Machines m : {Machines::LEGS_SPLIT, Machines::RUNNING_BIKE, Machines::PRESS_LEGS,
                           Machines::PRESS_LIE_DOWN, Machines::BICEPS}) {
    ASSERT_TRUE(WaitForMachine(m));
    ASSERT_TRUE(PlayWithButtons(m));
  }
  ASSERT_TRUE(harness.RunUntil([] { return Gym().Current() == Machines::LEG_PRESS; }, 600));
  // The machine wakes behind the black screen; its button answers 3.3 s later.
  ASSERT_TRUE(WaitForMachine(Machines::LEG_PRESS));
  TapButton(GymMachine::ACTION_BUTTON);
  EXPECT_EQ(Repetitions(Machines::LEG_PRESS), 0);
  ASSERT_TRUE(harness.RunUntil([] { return Machine(Machines::LEG_PRESS).IsPossibleClick(); }, 120));
  // The first tap counts and locks the button, so the second is dropped.
  TapButton(GymMachine::ACTION_BUTTON);
  TapButton(GymMachine::ACTION_BUTTON);
  RunSeconds(0.9);
  // Still locked after 0.9 seconds, so the count stays at one; the tap a little later goes
  // through.
  TapButton(GymMachine::ACTION_BUTTON);
  EXPECT_EQ(Repetitions(Machines::LEG_PRESS), 1);
  RunSeconds(0.1);
  TapButton(GymMachine::ACTION_BUTTON);
  EXPECT_EQ(Repetitions(Machines::LEG_PRESS), 2);
}

TEST_F(BonusGameTest, InFivePlusSwipesDriveTheMachinesAndTheArrowShowsTheNextOne) {
  Start(true);
  ASSERT_TRUE(WaitForGameStart());
  EXPECT_FALSE(IsShown(GymMachine::LEFT_BUTTON)) << "swipes replace the buttons";
  const SwipeController& legs = *Machine(Machines::LEGS_SPLIT).Swipes();
  EXPECT_EQ(legs.ShownArrow(), SwipeController::LEFT);
  Swipe(kRight);
  EXPECT_EQ(legs.ShownArrow(), SwipeController::LEFT) << "the left leg is due";
  // Too short to be a swipe, as 40 is under the 50 pixel limit; the upward one after it is clear
  // but moves no leg.
  Swipe({40, 0});
  Swipe(kUp);
  for (int i = 0; i < 3; ++i) {
    Swipe(kLeft);
    EXPECT_EQ(legs.ShownArrow(), SwipeController::RIGHT);
    Swipe(kRight);
  }
  EXPECT_EQ(Repetitions(Machines::LEGS_SPLIT), 3) << "only the due leg moves";
  // Two more pairs bring the total to five repetitions, which finishes the machine.
  Swipe(kLeft);
  Swipe(kRight);
  Swipe(kLeft);
  Swipe(kRight);
  ASSERT_TRUE(Machine(Machines::LEGS_SPLIT).IsFinished());

  // The bike takes a stroke for every sideways swipe; the biceps only the due direction.
  ASSERT_TRUE(WaitForMachine(Machines::RUNNING_BIKE));
  // Ten strokes at two per repetition make five. Unlike the buttons, the same direction may be
  // repeated.
  for (int i = 0; i < 10; ++i) Swipe(kLeft);
  ASSERT_TRUE(Machine(Machines::RUNNING_BIKE).IsFinished());
  for (const Machines m : {Machines::PRESS_LEGS, Machines::PRESS_LIE_DOWN}) {
    ASSERT_TRUE(WaitForMachine(m));
    ASSERT_TRUE(PlayWithButtons(m)) << "buttons in both modes";
  }
  ASSERT_TRUE(WaitForMachine(Machines::BICEPS));
  EXPECT_FALSE(IsShown(GymMachine::ACTION_BUTTON));
  const SwipeController& arms = *Machine(Machines::BICEPS).Swipes();
  EXPECT_EQ(arms.ShownArrow(), SwipeController::TOP);
  Swipe(kDown);
  EXPECT_EQ(Repetitions(Machines::BICEPS), 0);
  // The first swipe up counts and makes down the due direction, so the second one is ignored. Here
  // every accepted swipe is a repetition of its own.
  Swipe(kUp);
  Swipe(kUp);
  EXPECT_EQ(Repetitions(Machines::BICEPS), 1);
  EXPECT_EQ(arms.ShownArrow(), SwipeController::BOTTOM);
  Swipe(kDown);
  EXPECT_EQ(Repetitions(Machines::BICEPS), 2);
}

TEST_F(BonusGameTest, PausedNothingMovesNothingPaysAndTapsAndSwipesAreIgnored) {
  Start(true);
  ASSERT_TRUE(WaitForGameStart());
  // Moves only the left leg, so the pause begins with half a repetition done and right due.
  Swipe(kLeft);
  RunSeconds(1.1);
  // The first round pauses in the middle of a machine and then finishes it, so that the second
  // round pauses during the switch.
  for (const bool switching : {false, true}) {
    SCOPED_TRACE(switching ? "between machines" : "on the leg split");
    const float left = TimeLeft();
    const int reps = Repetitions(Machines::LEGS_SPLIT);
    const int kkal = Kkal();
    const Machines current = Gym().Current();
    const float dimmer = ScreenOpacity::GetInstance()->screenOpacity->color.a;
    SetPauseMenuAside();
    TOLM::PauseManager::SetPause(true);
    RunSeconds(3);
    // Right is the due leg, so this swipe would complete a repetition if the pause let it through.
    Swipe(kRight);
    Swipe(kLeft);
    RunSeconds(3);
    EXPECT_EQ(TimeLeft(), left);
    EXPECT_EQ(Repetitions(Machines::LEGS_SPLIT), reps);
    EXPECT_EQ(Gym().Current(), current);
    EXPECT_EQ(ScreenOpacity::GetInstance()->screenOpacity->color.a, dimmer) << "the fade waits";
    TOLM::PauseManager::SetPause(false);
    // An award wrongly given during the pause would reach the total only when its label lands, so
    // time has to run before the comparison.
    LetLabelsLand();
    EXPECT_EQ(Kkal(), kkal);
    if (switching) break;
    // Starts with right because the left leg has already moved: one swipe ends the first
    // repetition and four pairs give the other four, nine in all.
    for (int i = 0; i < 9 && !Machine(Machines::LEGS_SPLIT).IsFinished(); ++i)
      Swipe(i % 2 == 0 ? kRight : kLeft);
    ASSERT_TRUE(Machine(Machines::LEGS_SPLIT).IsFinished());
    // Lets the last awards land before the next round records the kkal, and the assertion then
    // confirms that the switch is still under way.
    LetLabelsLand();
    ASSERT_TRUE(Gym().IsSwitching());
  }
  EXPECT_TRUE(WaitForMachine(Machines::RUNNING_BIKE)) << "play goes on after the pause";
}

TEST_F(BonusGameTest, PausedTheSitUpBarNeitherDrainsNorFills) {
  Start(false);
  ASSERT_TRUE(WaitForGameStart());
  for (const Machines m : {Machines::LEGS_SPLIT, Machines::RUNNING_BIKE, Machines::PRESS_LEGS}) {
    ASSERT_TRUE(WaitForMachine(m));
    ASSERT_TRUE(PlayWithButtons(m));
  }
  ASSERT_TRUE(WaitForMachine(Machines::PRESS_LIE_DOWN));
  for (int i = 0; i < 4; ++i) TapButton(GymMachine::ACTION_BUTTON);
  // The cast is unchecked and holds only while this machine's component is a PressLieDownProcess.
  const auto& process = static_cast<PressLieDownProcess&>(Machine(Machines::PRESS_LIE_DOWN));
  const float fill = process.effortBar->GetFillAmount();
  // A nearly empty bar could hardly show draining, so the test insists on more than half.
  ASSERT_GT(fill, 0.5f);
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  RunSeconds(2);
  for (int i = 0; i < 4; ++i) TapButton(GymMachine::ACTION_BUTTON);
  EXPECT_EQ(process.effortBar->GetFillAmount(), fill);
  EXPECT_EQ(Repetitions(Machines::PRESS_LIE_DOWN), 0);
  TOLM::PauseManager::SetPause(false);
  // Four taps from an empty bar did not make a sit-up, so three can do it only if the fill
  // survived the pause.
  for (int i = 0; i < 3; ++i) TapButton(GymMachine::ACTION_BUTTON);
  EXPECT_EQ(Repetitions(Machines::PRESS_LIE_DOWN), 1) << "a full bar is a sit-up";
}

TEST_F(BonusGameTest, WhenTheClockRunsOutTheMachineStopsTakingPresses) {
  Start(false);
  ASSERT_TRUE(WaitForGameStart());
  GameTimer::GetInstance()->ForceEndGame();
  ASSERT_TRUE(harness.RunUntil([] { return Gym().IsOver(); }, 120));
  // Left then right would be a full repetition on the leg split if the machine still took presses.
  TapButton(GymMachine::LEFT_BUTTON);
  TapButton(GymMachine::RIGHT_BUTTON);
  RunSeconds(2.6);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_EQ(Repetitions(Machines::LEGS_SPLIT), 0);
  EXPECT_EQ(Kkal(), 0);
}

}  // namespace
