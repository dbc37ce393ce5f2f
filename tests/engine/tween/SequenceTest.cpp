/*
 * Builds sequences from small linear tweens, steps them by whole frames and compares the gauges
 * with positions worked out on the timeline. Append puts a child at the end, Join beside the
 * previous one, and loops and eases then act on the timeline as a whole. Later tests cover
 * ownership: a placed tween obeys its sequence and no longer its own handle. Times convert at 60
 * frames per second, so 0.5 s is 30 frames.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/LogCapture.h"
#include "engine/tween/TransformTweens.h"

namespace Engine {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // Linear easing keeps the value proportional to time, so the expected numbers can be read
  // straight off the frame count.
  TweenHandle Linear(Gauge& g, float end, float duration) {
    return Fill(g, end, duration).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, JoinedTweenRunsWithThePreviousOneAndAppendedOneAfter) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  int completed = 0;
  // The joined pair fills 0 to 1 s and the last child 1 to 1.5 s. At frame 75 that child is
  // halfway from 1 to 3, hence 2.
  Tweens::Sequence()
      .Append(Linear(a, 1, 1))
      .Join(Linear(b, 2, 1))
      .Append(Linear(a, 3, 0.5f))
      .OnComplete([&] { ++completed; });
  Frames(30);
  EXPECT_NEAR(a.value, 0.5f, 1e-4f);
  EXPECT_NEAR(b.value, 1, 1e-4f);
  Frames(30);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 2);
  Frames(15);
  EXPECT_NEAR(a.value, 2, 1e-4f);
  EXPECT_EQ(completed, 0);
  Frames(15);
  EXPECT_EQ(a.value, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, IntervalsAndCallbacksKeepTheirPlaceOnTheTimeline) {
  Gauge& g = MakeGauge();
  std::vector<std::string> events;
  int frame = 0;
  auto note = [&](const char* what) {
    events.push_back(what + std::string("@") + std::to_string(frame));
  };
  // InsertCallback takes an absolute time and does not move the end, so "quarter" fires second
  // although it is added last. "after" sits at 0.5 + 0.25 s, which is also the end, and still has
  // to come before "done". "start" is noted on frame 1 because callbacks run during an update, not
  // while building.
  Tweens::Sequence()
      .AppendCallback([&] { note("start"); })
      .Append(Linear(g, 1, 0.5f).OnComplete([&] { note("fill"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { note("after"); })
      .InsertCallback(0.25f, [&] { note("quarter"); })
      .OnComplete([&] { note("done"); });
  for (frame = 1; frame <= 60; ++frame) Frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"start@1", "quarter@15", "fill@30", "after@45", "done@45"}));
}

TEST_F(SequenceTest, YoyoSequenceRewindsEveryChildToItsStart) {
  Gauge& g = MakeGauge();
  g.value = 0.5f;
  Tweens::Sequence()
      .Append(Linear(g, 1, 0.5f))
      .Append(Linear(g, 2, 0.5f))
      .SetLoops(2, LoopType::Yoyo);
  // The second loop runs backwards through the children. Frame 75 is 0.25 s into it, midway
  // between 2 and 1; frame 105 is midway between 1 and the original 0.5.
  Frames(60);
  EXPECT_EQ(g.value, 2);
  Frames(15);
  EXPECT_NEAR(g.value, 1.5f, 1e-4f);
  Frames(30);
  EXPECT_NEAR(g.value, 0.75f, 1e-4f);
  Frames(15);
  EXPECT_EQ(g.value, 0.5f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopReplaysChildrenFromTheirFirstStart) {
  Gauge& g = MakeGauge();
  int fills = 0;
  Tweens::Sequence()
      .Append(Linear(g, 1, 0.5f).OnComplete([&] { ++fills; }))
      .Append(Linear(g, 3, 0.5f))
      .SetLoops(3);
  // At frame 75 only the first loop's fill has finished; the second is due at frame 90.
  Frames(75);
  EXPECT_NEAR(g.value, 0.5f, 1e-4f);  // rewound to 0 at 1 s, then a quarter second in
  EXPECT_EQ(fills, 1);
  Frames(105);
  EXPECT_EQ(g.value, 3);
  EXPECT_EQ(fills, 3);
}

TEST_F(SequenceTest, EaseOnTheSequenceShapesItsWholeTimeline) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  // The ease bends the time handed to the children: 0.5² = 0.25 s of timeline is halfway through
  // the first child and before the second begins.
  Tweens::Sequence().Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetEase(Ease::InQuad);
  Frames(30);  // half the time is a quarter of the timeline
  EXPECT_NEAR(a.value, 0.5f, 1e-4f);
  EXPECT_EQ(b.value, 0);
  Frames(30);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 1);
}

TEST_F(SequenceTest, ChildrenBelongToTheSequence) {
  Gauge& g = MakeGauge();
  TweenHandle child = Linear(g, 1, 1);
  SequenceHandle sequence = Tweens::Sequence().Append(child);
  // Neither call has an effect on a placed tween, and KillTarget does not count it either. The one
  // active entry is the sequence, whose Kill also ends the child's handle.
  child.Kill();
  child.Pause();
  EXPECT_EQ(Tweens::KillTarget(g), 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Frames(30);
  EXPECT_NEAR(g.value, 0.5f, 1e-4f);
  EXPECT_TRUE(child.IsActive());
  sequence.Kill();
  EXPECT_FALSE(child.IsActive());
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweenCanOnlyJoinOneSequenceBeforeItPlays) {
  LogCapture log;
  Gauge& g = MakeGauge();
  TweenHandle played = Linear(g, 1, 1);
  TweenHandle placed = Linear(g, 2, 1);
  SequenceHandle first = Tweens::Sequence().Append(placed);
  // One frame starts `played` and `first`. That makes four refusals below, one warning for each: a
  // playing tween, a tween already placed, a started sequence, and a callback added to that
  // sequence.
  Frames(1);
  SequenceHandle second = Tweens::Sequence().Append(played).Append(placed).Append(first);
  int calls = 0;
  first.AppendCallback([&] { ++calls; });
  EXPECT_EQ(log.Count(LogType::Warning), 4u);
  // `played` and `placed` write the same gauge and finish on the same frame, so the expected 2
  // also relies on the sequence writing last.
  Frames(120);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(g.value, 2);  // `placed` still plays in `first`, which outlived the empty `second`
  EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, StarPopFadesAndGrowsTogetherThenShrinksBack) {
  Gauge& picture = MakeGauge("star");
  Transform& star = picture.GetTransform();
  picture.color = Color::White().WithAlpha(0);
  const Vector3 scale = star.LocalScale();
  Tweens::Sequence()
      .Append(Tweens::To(
          picture, [&] { return picture.color.a; },
          [&](float a) { picture.color = picture.color.WithAlpha(a); }, 1, 0.7f))
      .Join(TransformTweens::Scale(star, scale * 1.5f, 0.6f))
      .Append(TransformTweens::Scale(star, scale, 0.5f))
      .SetEase(Ease::Linear);
  Frames(36);
  EXPECT_EQ(star.LocalScale(), scale * 1.5f);
  EXPECT_LT(picture.color.a, 1);
  Frames(6);
  EXPECT_EQ(picture.color.a, 1);
  EXPECT_EQ(star.LocalScale(), scale * 1.5f);
  Frames(30);
  EXPECT_EQ(star.LocalScale(), scale);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Gauge& g = MakeGauge();
  SequenceHandle inner = Tweens::Sequence().Append(Linear(g, 1, 0.5f)).Append(Linear(g, 0, 0.5f));
  // The inner sequence occupies 0.5 to 1.5 s of the parent, as a single child of 1 s: the gauge
  // peaks at frame 60, is back at 0 on frame 90 and reaches 4 on frame 120.
  Tweens::Sequence().AppendInterval(0.5f).Append(inner).Append(Linear(g, 4, 0.5f));
  Frames(30);
  EXPECT_EQ(g.value, 0);
  Frames(30);
  EXPECT_EQ(g.value, 1);
  Frames(30);
  EXPECT_EQ(g.value, 0);
  Frames(30);
  EXPECT_EQ(g.value, 4);
}

}  // namespace
}  // namespace Engine
