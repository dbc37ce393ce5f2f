#include "game/cutscene1/BusDeparture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The game steps at a fixed 60 Hz, so in the scene the bus always gets the 60 Hz curve (the
// scene tests run it that way). What is checked here is the stepper itself: at 60 steps a second
// it gives the curve step for step, and at other step lengths the same curve in time, where the
// plain formula would accelerate with the rate.
float DistanceAfter(double seconds, double rate) {
  BusDeparture departure;
  float distance = 0;
  for (long i = 0; i < std::lround(seconds * rate); ++i)
    distance += departure.Step(static_cast<float>(1 / rate));
  return distance;
}

TEST(BusDepartureTest, AtSixtyStepsASecondTheBusJoltsThenSpeedsUpToItsCruise) {
  BusDeparture departure;
  constexpr float dt = 1.0f / 60;
  EXPECT_FLOAT_EQ(departure.Step(dt), 0.0675f) << "the jolt 0.06 and a first 0.0075";
  EXPECT_FLOAT_EQ(departure.Step(dt), 0.075f);
  for (int i = 0; i < 20; ++i) departure.Step(dt);
  EXPECT_FLOAT_EQ(departure.Speed(), 0.15f) << "it stops speeding up at 30 steps";
  EXPECT_FLOAT_EQ(departure.Step(dt), 0.15f);
}

TEST(BusDepartureTest, OtherStepRatesFollowTheSameCurveInTime) {
  const float reference = DistanceAfter(2, 60);
  for (const double rate : {30.0, 120.0, 144.0, 240.0}) {
    SCOPED_TRACE(rate);
    EXPECT_NEAR(DistanceAfter(2, rate), reference, reference * 0.02f);
  }
}

TEST(BusDepartureTest, AStepOfNoTimeMovesNothingAndKeepsTheSpeed) {
  BusDeparture departure;
  departure.Step(1.0f / 60);
  const float speed = departure.Speed();
  for (const float dt : {0.0f, -0.01f, NAN}) {
    EXPECT_EQ(departure.Step(dt), 0);
    EXPECT_EQ(departure.Speed(), speed);
  }
}

}  // namespace
