#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/CountingNew.h"

namespace Engine {
namespace {

TEST_F(TweenTest, CreatingUnderCapacityAndUpdatingAllocateNothing) {
  Tweens::SetCapacity(600, 20);
  Gauge& g = MakeGauge();
  Transform& t = g.GetTransform();
  int calls = 0;
  // Their life tokens, made when an object is first aimed at, are the objects' own cost.
  (void)g.Life(), (void)t.Life();
  const long before = ::Testing::Allocations();
  for (int i = 0; i < 100; ++i) {
    Fill(g, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetId(228);
    TransformTweens::MoveY(t, 2, 1.2f).OnComplete([&calls] { ++calls; });
    TransformTweens::ShakePosition(t, 5, {0.1f, 0.1f, 0}, 1, 90);
    Tweens::DelayedCall(0.3f, [&calls] { ++calls; }).SetTarget(g);
  }
  for (int i = 0; i < 10; ++i)
    Tweens::Sequence()
        .Append(Fill(g, 2, 0.2f))
        .Join(TransformTweens::Scale(t, {2, 2, 1}, 0.3f))
        .AppendInterval(0.1f)
        .AppendCallback([&calls] { ++calls; })
        .SetLoops(-1);
  EXPECT_EQ(::Testing::Allocations(), before) << "while creating";
  Frames(110);
  EXPECT_EQ(::Testing::Allocations(), before) << "while updating";
  EXPECT_EQ(calls, 100 + 100 + 10 * 4);
  EXPECT_EQ(Tweens::Kill(228), 100);
  Frames(1);
  EXPECT_EQ(::Testing::Allocations(), before) << "while killing";
}

// Objects made during play (a spark, a flying star) get their life tokens when first aimed at;
// those of objects gone before are reused.
TEST_F(TweenTest, AimingAtObjectsMadeDuringPlayReusesLifeTokens) {
  for (int round = 0; round < 3; ++round) {
    Gauge& spark = MakeGauge("spark");
    const long before = ::Testing::Allocations();
    Fill(spark, 1, kFrame);
    if (round > 0) {
      EXPECT_EQ(::Testing::Allocations(), before) << "round " << round;
    }
    Frames(2);
    Object::DestroyImmediate(&spark.Owner());
  }
}

}  // namespace
}  // namespace Engine
