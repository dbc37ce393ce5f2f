#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/running/HeroController.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "game/shell/Score.h"
#include "tests/game/running/RunningFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

using HeroControllerTest = RunningFixture;

constexpr float kPull = -0.03f;
constexpr float kEpsilon = 1e-4f;

TEST_F(HeroControllerTest, TheTimerStartsAtOnceAndTheBeltLoopsWhileFlumoRunsOnIt) {
  Start();
  RunSeconds(1.5);
  EXPECT_EQ(GameTimer::GetInstance()->timerText->GetText(), "0:58");
  EXPECT_TRUE(Playing("begova dorozka"));
  EXPECT_TRUE(Find("FlumoRig").GetComponent<Engine::Animator>()->GetBool("isRunning"));
  EXPECT_FLOAT_EQ(Runner().StartingPoint(), Find("HeroController").GetTransform().Position().x +
                                                HeroController::START_OFFSET);
}

TEST_F(HeroControllerTest, WithoutTapsTheBeltCarriesFlumoBackUntilHeFallsAtTheRear) {
  Start();
  float last = HeroX();
  long frames = 0;
  while (!Runner().IsFalling() && frames < 600) {
    harness.RunFrames(1);
    ++frames;
    if (!Runner().IsFalling()) {
      ASSERT_NEAR(HeroX() - last, kPull, kEpsilon) << "frame " << frames;
      last = HeroX();
    }
  }
  ASSERT_TRUE(Runner().IsFalling());
  EXPECT_LE(last, Runner().leftBound);
  EXPECT_EQ(Consumed("FlumoRig", "fall"), 1);
}

// The pull grows by 0.001 a frame every ten seconds, each step with a whistle; a burst's end
// hands Flumo to the pull of that moment.
TEST_F(HeroControllerTest, TheBeltPullsHarderEveryTenSecondsWithAWhistle) {
  Start();
  KeepRunning(9.9);
  EXPECT_NEAR(Runner().STARTING_SPEED, -0.030f, kEpsilon);
  const int whistles = Consumed("Trainer", "whistle");
  KeepRunning(0.3);
  EXPECT_NEAR(Runner().STARTING_SPEED, -0.031f, kEpsilon);
  EXPECT_EQ(Consumed("Trainer", "whistle"), whistles + 1);
  KeepRunning(10);
  EXPECT_NEAR(Runner().STARTING_SPEED, -0.032f, kEpsilon);
  TapRunButton();
  RunSeconds(0.4);
  EXPECT_NEAR(Runner().Speed(), -0.032f, kEpsilon);
}

// Each tap adds a burst of 0.025 a frame for 0.3 s; bursts stack, and the last one to end hands
// Flumo back to the belt. A tap takes two frames, so three taps come two frames apart.
TEST_F(HeroControllerTest, BurstsStackAndEachEndsAfterAThirdOfASecond) {
  const struct {
    int taps;
    std::vector<float> steps;  // the speeds Flumo goes through, from the first tap on
  } cases[] = {
      {1, {0.025f, kPull}},
      {3, {0.025f, 0.050f, 0.075f, 0.050f, 0.025f, kPull}},
  };
  Start();
  WidenBounds();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taps);
    RunSeconds(1);
    ASSERT_NEAR(Runner().Speed(), kPull, kEpsilon);
    std::vector<float> steps;
    long frames = 0;
    const auto note = [&] {
      const float speed = Runner().Speed();
      if (steps.empty() || std::abs(steps.back() - speed) > kEpsilon) steps.push_back(speed);
    };
    for (int tap = 0; tap < c.taps; ++tap) {
      TapRunButton();
      frames += 2;
      note();
    }
    for (; Runner().Speed() > 0 && frames < 60; ++frames) {
      harness.RunFrames(1);
      note();
    }
    ASSERT_EQ(steps.size(), c.steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.steps[i], kEpsilon);
    // The first burst lasts 0.3 s from its click (a tap's second frame); the others end two
    // frames after one another.
    EXPECT_NEAR(static_cast<double>(frames - 1), 18 + 2 * (c.taps - 1), 2);
  }
}

// A fall: carried or tumbling 0.7 units over 0.7 s, the giggle, no taps and no awards for
// 0.8 s; then he is walked back to the start over 3 s while the belt and the button already work.
TEST_F(HeroControllerTest, AFallIsWalkedBackToTheStartAndPausesTheGameForEightTenths) {
  Start();
  for (const bool rear : {true, false}) {
    SCOPED_TRACE(rear ? "backwards" : "forwards");
    RunSeconds(0.5);
    PlaceAtBound(rear);
    const float fallen_at = HeroX();
    harness.RunFrames(1);
    ASSERT_TRUE(Runner().IsFalling());
    EXPECT_FALSE(Runner().CouldRun());
    EXPECT_EQ(Runner().Speed(), 0);
    RunSeconds(0.5);
    TapRunButton();
    EXPECT_EQ(Runner().Speed(), 0) << "taps do nothing while he is down";
    RunSeconds(0.25);
    EXPECT_NEAR(HeroX(), fallen_at + (rear ? -0.7f : 0.7f), 0.02f);
    EXPECT_TRUE(Playing("Smex 1"));
    EXPECT_FALSE(Runner().CouldRun());
    RunSeconds(0.1);
    EXPECT_TRUE(Runner().CouldRun());
    EXPECT_NEAR(Runner().Speed(), kPull, kEpsilon);
    EXPECT_TRUE(Runner().IsFalling()) << "walking back";
    const long walk = std::lround(HeroController::WALK_BACK_DURATION * 60);
    ASSERT_TRUE(harness.RunUntil([] { return !Runner().IsFalling(); }, walk + 5));
    EXPECT_NEAR(HeroX(), Runner().StartingPoint(), 0.05f);
  }
}

// 100 kilocalories every two seconds while he runs. An award that falls due while he is down
// comes as soon as he is up, 0.8 s after the fall at most, and the next one two seconds later.
// Each award reaches the counter 1.2 s after it is made, when its label lands.
TEST_F(HeroControllerTest, AFallHoldsTheAwardsBackForEightTenthsOnly) {
  Start();
  WidenBounds();
  constexpr long kLanding = 72;
  constexpr long kFallFrame = 114;  // 1.9 s: the award of 2 s falls due while he is down
  std::vector<long> awards;
  int kkal = Kkal();
  for (long frame = 1; frame <= 6 * 60; ++frame) {
    if (frame == kFallFrame) {
      Runner().leftBound = HeroX() + 1;
      PlaceAtBound(true);
    }
    harness.RunFrames(1);
    if (Kkal() != kkal) {
      EXPECT_EQ(Kkal() - kkal, HeroController::RUN_AWARD);
      kkal = Kkal();
      awards.push_back(frame - kLanding);
    }
  }
  // The first comes with the first frame (before the loop), so the counter starts at 100 later.
  const std::vector<long> expected{0, kFallFrame + 48, kFallFrame + 48 + 120};
  ASSERT_EQ(awards.size(), expected.size());
  for (std::size_t i = 0; i < awards.size(); ++i)
    EXPECT_NEAR(static_cast<double>(awards[i]), static_cast<double>(expected[i]), 2) << i;
}

// The first hint a second in; a tap stops the pulse and puts the next hint five seconds off;
// then hints come every ten seconds while the player does nothing.
TEST_F(HeroControllerTest, HintsPulseTheButtonUntilATapAndComeBackWhileThePlayerIsIdle) {
  Start();
  WidenBounds();
  std::vector<long> hints;
  bool was_saying = false;
  float biggest = 0;
  for (long frame = 1; frame <= 20 * 60; ++frame) {
    if (frame == 3 * 60) {
      EXPECT_GT(biggest, 1.1f) << "the button pulses";
      TapRunButton();
      frame += 2;
      EXPECT_EQ(ButtonScale(), 1) << "a tap stops the pulse";
    }
    harness.RunFrames(1);
    biggest = std::max(biggest, ButtonScale());
    const bool saying = Playing("hp-9", true);
    if (saying && !was_saying) hints.push_back(frame);
    was_saying = saying;
  }
  const std::vector<long> expected{60, 3 * 60 + 2 + 5 * 60, 3 * 60 + 2 + 15 * 60};
  ASSERT_EQ(hints.size(), expected.size());
  for (std::size_t i = 0; i < hints.size(); ++i)
    EXPECT_NEAR(static_cast<double>(hints[i]), static_cast<double>(expected[i]), 3) << i;
  EXPECT_LE(biggest, 1.2f + kEpsilon);
}

// Paused mid-game: the belt, Flumo, the marks on the belt, the clock, the awards and the hints
// all stand still, and taps on the run button do nothing.
TEST_F(HeroControllerTest, APausedGameStandsStillAndIgnoresTaps) {
  Start();
  RunSeconds(1.3);
  TapRunButton();
  RunSeconds(0.1);
  const float x = HeroX();
  const float speed = Runner().Speed();
  const float mark = Find("BeltMark").GetTransform().Position().x;
  const std::string clock = GameTimer::GetInstance()->timerText->GetText();
  const float scale = ButtonScale();
  const int kkal = Kkal();
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  for (int i = 0; i < 5; ++i) {
    TapRunButton();
    RunSeconds(2);
  }
  EXPECT_EQ(HeroX(), x);
  EXPECT_EQ(Runner().Speed(), speed);
  EXPECT_EQ(Find("BeltMark").GetTransform().Position().x, mark);
  EXPECT_EQ(GameTimer::GetInstance()->timerText->GetText(), clock);
  EXPECT_EQ(ButtonScale(), scale);
  EXPECT_EQ(Kkal(), kkal);
  EXPECT_FALSE(Runner().IsFalling());
  TOLM::PauseManager::SetPause(false);
  RunSeconds(1);
  EXPECT_NE(HeroX(), x);
  EXPECT_NE(Find("BeltMark").GetTransform().Position().x, mark);
}

// The time runs out while Flumo is down: the end panel opens at once, and getting up again does
// not start him running (or paying) behind it.
TEST_F(HeroControllerTest, TheEndStopsTheBeltEvenWhenFlumoIsDown) {
  Start();
  WidenBounds();
  RunSeconds(58.7);
  Runner().leftBound = HeroX() + 1;
  PlaceAtBound(true);
  harness.RunFrames(1);
  ASSERT_TRUE(Runner().IsFalling());
  RunSeconds(0.4);
  ASSERT_TRUE(Runner().IsOver());
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_FALSE(Playing("begova dorozka"));
  EXPECT_FALSE(Find("FlumoRig").GetComponent<Engine::Animator>()->GetBool("isRunning"));
  RunSeconds(1.5);
  const int kkal = Kkal();
  const float mark = Find("BeltMark").GetTransform().Position().x;
  RunSeconds(4);
  EXPECT_FALSE(Runner().CouldRun());
  EXPECT_EQ(Kkal(), kkal);
  EXPECT_EQ(Find("BeltMark").GetTransform().Position().x, mark);
  EXPECT_NEAR(HeroX(), Runner().StartingPoint(), 0.05f) << "walked back all the same";
}

}  // namespace
