/*
 * Checks how many fixed steps a frame owes. After BeginFrame the caller loops over BeginFixedStep
 * and EndFixedStep until none is left. Time is global, so the fixture resets it on both sides of a
 * test.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"

namespace Engine {
namespace {

class TimeTest : public ::testing::Test {
 protected:
  TimeTest() { Time::Reset(); }
  ~TimeTest() override { Time::Reset(); }

  // Runs the fixed steps the current frame owes and counts them.
  static int FixedSteps() {
    int steps = 0;
    while (Time::BeginFixedStep()) {
      EXPECT_TRUE(Time::InFixedStep());
      EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime());
      ++steps;
      Time::EndFixedStep();
    }
    return steps;
  }
};

TEST_F(TimeTest, FixedStepsFollowTheSetStepAndCarryTheRemainder) {
  Time::SetFixedDeltaTime(0.05f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.05f);
  // 0.12 s holds two steps of 0.05 s and leaves 0.02 s over.
  Time::BeginFrame(0.12);
  EXPECT_EQ(FixedSteps(), 2);
  EXPECT_FALSE(Time::InFixedStep());
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.12f) << "outside a fixed step the frame's own delta";
  Time::BeginFrame(0.04);  // with the 0.02 left over from the last frame, one more step
  EXPECT_EQ(FixedSteps(), 1);
  Time::SetTimeScale(0);
  Time::BeginFrame(0.2);
  EXPECT_EQ(FixedSteps(), 0) << "a paused game takes no fixed steps";
}

TEST_F(TimeTest, ANonPositiveFixedStepCannotStallTheFrame) {
  for (float step : {0.0f, -1.0f}) {
    Time::Reset();
    Time::SetFixedDeltaTime(step);
    EXPECT_GT(Time::FixedDeltaTime(), 0);
    Time::BeginFrame(0.01);
    // A step of zero would never use up the time owed and the loop would not end; the bound also
    // rules out a tiny replacement step.
    EXPECT_LT(FixedSteps(), 1000) << step;
  }
}

}  // namespace
}  // namespace Engine
