/*
 * Checks the bar that fills by counted repetitions instead of by effort. Each step adds one part
 * of the current maximum to the level, while completion goes by the count, and the picture catches
 * up with the level afterwards.
 */
#include "foundation/ArgumentError.h"
#include "game/indicators/StaticIndicator.h"
#include "tests/game/indicators/IndicatorFixture.h"

namespace {

class TestRepetitions : public StaticIndicator {
 public:
  int completed = 0;

 protected:
  void OnCompleteEvent() override { ++completed; }
};

class StaticIndicatorTest : public IndicatorFixture {
 protected:
  StaticIndicatorTest()
      : picture(MakePicture()), bar(picture.Owner().AddComponent<TestRepetitions>()) {}
  Engine::Image& picture;
  TestRepetitions& bar;
};

TEST_F(StaticIndicatorTest, SevenRepetitionsFillInSeventhsAndTheLastCompletes) {
  bar.SetMaxIndicatorValue(7);
  for (int rep = 1; rep <= 6; ++rep) {
    bar.IncreaseCount();
    EXPECT_NEAR(bar.GetFillAmount(), static_cast<float>(rep) / 7.0f, 1e-5f);
  }
  EXPECT_EQ(bar.completed, 0);
  RunSeconds(0.8);
  EXPECT_NEAR(picture.FillAmount(), 6 / 7.0f, 1e-5f) << "the picture follows over 0.7 s";
  bar.IncreaseCount();
  EXPECT_EQ(bar.completed, 1);
  EXPECT_EQ(bar.GetIndicatorValue(), 7);
  bar.IncreaseCount();
  EXPECT_EQ(bar.completed, 2) << "every later repetition completes again";
  // The eighth repetition completes again but leaves the level at 1 and not at 8/7.
  EXPECT_NEAR(bar.GetFillAmount(), 1, 1e-6f);
}

TEST_F(StaticIndicatorTest, ANewMaximumChangesOnlyLaterSteps) {
  bar.IncreaseCount();
  bar.IncreaseCount();
  EXPECT_NEAR(bar.GetFillAmount(), 0.4f, 1e-6f);
  bar.SetMaxIndicatorValue(3);
  EXPECT_NEAR(bar.GetFillAmount(), 0.4f, 1e-6f);
  bar.IncreaseCount();
  // Two steps of 1/5 and one of 1/3 give about 0.733, yet the bar completes because the third
  // repetition reaches the maximum of three.
  EXPECT_NEAR(bar.GetFillAmount(), 0.4f + 1 / 3.0f, 1e-6f);
  EXPECT_EQ(bar.completed, 1);
}

TEST_F(StaticIndicatorTest, AMaximumBelowOneIsRefused) {
  // The refused value must leave the old maximum in place, so the next step is still 1/5.
  EXPECT_THROW(bar.SetMaxIndicatorValue(0), TOLM::ArgumentError);
  bar.IncreaseCount();
  EXPECT_NEAR(bar.GetFillAmount(), 0.2f, 1e-6f) << "the default of five is kept";
}

}  // namespace
