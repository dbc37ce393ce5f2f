/*
 * Pins the shape of ApplyEase from two sides. One test walks a table of eases and checks what they
 * share: exact 0 and 1 at the ends, clamping beyond them and no jump beside them. The other
 * compares single curves with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

// Nothing derives this table from the enum, so a new ease stays uncovered until it is added here.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
                         Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,
                         Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                         Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
                         Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
                         Ease::InBounce,   Ease::OutBounce,  Ease::InOutBounce};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndIsContinuousNearTheEnds) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(ApplyEase(ease, 0), 0);
    EXPECT_EQ(ApplyEase(ease, 1), 1);
    EXPECT_EQ(ApplyEase(ease, -3), 0);
    EXPECT_EQ(ApplyEase(ease, 2), 1);
    // The tolerance leaves room for steep curves: a circular ease out has already risen to about
    // sqrt(2e-6) = 0.0014 at this point.
    EXPECT_NEAR(ApplyEase(ease, 1e-6f), 0, 5e-3f);
    EXPECT_NEAR(ApplyEase(ease, 1 - 1e-6f), 1, 5e-3f);
  }
}

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
  // InOutCubic at 0.75 is 1 - 0.5³ / 2 = 0.9375, and OutBounce touches 1 at 1 / 2.75, where its
  // first arc ends. The back and elastic points lie outside 0 to 1 because those curves overshoot.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutQuint, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 1 / 2.75f, 1},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.1f, 1.25f},
  };
  for (const Point& p : points)
    EXPECT_NEAR(ApplyEase(p.ease, p.t), p.expected, 1e-5f)
        << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

}  // namespace
}  // namespace Engine
