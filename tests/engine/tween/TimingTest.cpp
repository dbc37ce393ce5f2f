/*
 * Checks when tweens begin, land, loop and complete, counted in single frames. A typical test
 * stops one frame short of an event, asserts that it has not happened, then steps once more and
 * asserts that it has. Parameterised suites repeat this for several durations, loop types and
 * start options. End values are compared exactly, while values on the way get a tolerance.
 */
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

// The two numbers must agree: frames is duration times 60, so 0.7 s is 42 frames.
struct Landing {
  float duration;
  int frames;
  Ease ease;
};

class LandingTest : public TweenTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(LandingTest, ReachesTheEndExactlyOnTheLastFrameAndNotBefore) {
  const Landing landing = GetParam();
  Gauge& g = MakeGauge();
  int completed = 0;
  Fill(g, 0.35f, landing.duration).SetEase(landing.ease).OnComplete([&] { ++completed; });
  Frames(landing.frames - 1);
  // Not "less than", because an elastic curve can pass beyond the end before it settles there.
  EXPECT_NE(g.value, 0.35f);
  EXPECT_EQ(completed, 0);
  Frames(1);
  // Summing 1/60 as a float need not give the duration exactly, yet the landing may slip neither a
  // frame early nor late.
  EXPECT_EQ(g.value, 0.35f);
  EXPECT_EQ(completed, 1);
  Frames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Durations, LandingTest,
                         ::testing::Values(Landing{0.7f, 42, Ease::OutQuad},
                                           Landing{0.7f, 42, Ease::Linear},
                                           Landing{1.2f, 72, Ease::OutBounce},
                                           Landing{0.25f, 15, Ease::InOutElastic},
                                           Landing{3.5f, 210, Ease::InBack}));

TEST_F(TweenTest, GameTimeTweenHoldsStillAtTimeScaleZeroAndRealTimeTweenMoves) {
  Gauge& game = MakeGauge("game");
  Gauge& real = MakeGauge("real");
  TweenHandle delayed = Fill(game, 1, 0.7f).SetDelay(0.2f);
  Fill(real, 1, 0.7f).SetUpdate(true);
  // Scaled time stands still while unscaled time runs for 2 s. The delay of the game tween must
  // not count down either, so afterwards it still needs its full 12 frames of delay and 42 of
  // tween.
  Frames(120, 0, kFrame);
  EXPECT_EQ(game.value, 0);
  EXPECT_TRUE(delayed.IsPlaying());
  EXPECT_EQ(real.value, 1);
  Frames(12 + 41);
  EXPECT_LT(game.value, 1);
  Frames(1);
  EXPECT_EQ(game.value, 1);
}

TEST_F(TweenTest, DelayPassesBeforeTheStartValueIsTaken) {
  Gauge& g = MakeGauge();
  Fill(g, 1, 0.7f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(29);
  g.value = 0.5f;  // changed during the delay, untouched by it: the tween starts from here
  // Frame 30 ends the delay, and 21 of the 42 tween frames lead halfway from 0.5 to 1, which is
  // 0.75.
  Frames(1 + 21);
  EXPECT_NEAR(g.value, 0.75f, 1e-4f);
  Frames(21);
  EXPECT_EQ(g.value, 1);
}

TEST_F(TweenTest, DefaultEaseAppliesWhereNoneIsGiven) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  Fill(a, 1, 1);
  // The order matters: `a` was made before the change and keeps the earlier default, while `b`
  // picks up the new one.
  Tweens::SetDefaultEase(Ease::Linear);
  Fill(b, 1, 1);
  Frames(30);
  EXPECT_NEAR(a.value, 0.75f, 1e-4f);  // the library default eases out
  EXPECT_NEAR(b.value, 0.5f, 1e-4f);
}

struct LoopCase {
  int loops;
  LoopType type;
  float at_half;  // value at the end of the first loop
  float at_end;
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopsEndWhereTheirTypeLeadsAndCompleteOnce) {
  const LoopCase c = GetParam();
  Gauge& g = MakeGauge();
  g.value = 2;
  int completed = 0;
  Fill(g, 4, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
  // One frame before the first loop ends the value is 2 + 2 * 29 / 30 = 3.93, which is why the
  // tolerance is just above 2 / 30.
  Frames(29);
  EXPECT_NEAR(g.value, c.at_half, 0.07f);
  // This brings the total to 30 * loops - 1 frames, one short of the end: 89 of 90 for three
  // loops.
  Frames(30 * c.loops - 30);
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(g.value, c.at_end);
  EXPECT_EQ(completed, 1);
}

// An even number of yoyo loops finishes back at the start value 2, an odd number at the end value
// 4. Restart finishes at 4 whatever the count.
INSTANTIATE_TEST_SUITE_P(Types, LoopTest,
                         ::testing::Values(LoopCase{2, LoopType::Yoyo, 4, 2},
                                           LoopCase{3, LoopType::Yoyo, 4, 4},
                                           LoopCase{2, LoopType::Restart, 4, 4}));

TEST_F(TweenTest, RestartLoopJumpsBackToTheStart) {
  Gauge& g = MakeGauge();
  Fill(g, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2);
  // Frame 31 is the first frame of the second loop, so a thirtieth of the way has been covered
  // again.
  Frames(31);
  EXPECT_NEAR(g.value, 1.0f / 30, 1e-4f);
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingAndCannotBeCompleted) {
  Gauge& g = MakeGauge();
  g.value = 1;
  TweenHandle pulse = Fill(g, 1.2f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  std::vector<float> samples;
  // 15 frames are one swing of 0.25 s. Forty swings would show up timing errors that add up from
  // loop to loop.
  for (int i = 0; i < 40; ++i) {
    Frames(15);
    samples.push_back(g.value);
  }
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_NEAR(samples[i], i % 2 == 0 ? 1.2f : 1.0f, 1e-4f) << "after " << i + 1 << " swings";
  // With endless loops there is no final value to jump to, so Complete refuses and the tween plays
  // on.
  EXPECT_FALSE(pulse.Complete());
  EXPECT_TRUE(pulse.IsPlaying());
}

struct StartCase {
  bool relative;
  bool from;
  float first_frame;  // roughly, after one frame of a linear 1 s tween from 2 with end 3
  float end;
};

class StartTest : public TweenTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, RelativeAndFromShapeTheStartAndEnd) {
  const StartCase c = GetParam();
  Gauge& g = MakeGauge();
  g.value = 2;
  TweenHandle t = Fill(g, 3, 1).SetEase(Ease::Linear).SetRelative(c.relative);
  if (c.from) t.From();
  Frames(1);
  EXPECT_NEAR(g.value, c.first_frame, 0.1f);
  Frames(59);
  EXPECT_EQ(g.value, c.end);
}

// Relative adds the given 3 to the start value 2, making 5. From swaps the ends, so the tween
// jumps to the given value and travels back to 2. One frame covers at most 3 / 60 = 0.05, well
// inside the tolerance of the first check.
INSTANTIATE_TEST_SUITE_P(Options, StartTest,
                         ::testing::Values(StartCase{false, false, 2, 3},
                                           StartCase{true, false, 2, 5},
                                           StartCase{false, true, 3, 2},
                                           StartCase{true, true, 5, 2}));

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ColorAndVectorTweensInterpolateEveryComponent) {
  Gauge& g = MakeGauge();
  g.color = Color(1, 0, 0, 1);
  Tweens::To(
      g, [&g] { return g.color; }, [&g](Color c) { g.color = c; }, Color(0, 1, 0, 0.5f), 0.5f)
      .SetEase(Ease::Linear);
  // The tweened value need not live in the target: the gauge is passed as target while the
  // callbacks read and write this local, which must outlive the frames below.
  Vector2 point{1, 1};
  Tweens::To(
      g, [&point] { return point; }, [&point](Vector2 p) { point = p; }, Vector2{3, -1}, 0.5f)
      .SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(g.color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(g.color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(g.color.a, 0.75f, 1e-4f);
  EXPECT_NEAR(point.x, 2, 1e-4f);
  EXPECT_NEAR(point.y, 0, 1e-4f);
  Frames(15);
  EXPECT_EQ(g.color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(point, (Vector2{3, -1}));
}

}  // namespace
}  // namespace Engine
