/*
 * Checks the effort bar on a bare picture: how it drains, fills, completes and reopens. The test
 * subclass counts completions and can ask for a drain, so the same bar serves both as one that
 * stays shut and as one that opens again.
 */
#include "game/indicators/Indicator.h"
#include "tests/game/indicators/IndicatorFixture.h"

namespace {

// Counts its completions; one that reopens drains the bar and opens it again.
class TestIndicator : public Indicator {
 public:
  int completed = 0;
  bool reopens = false;

 protected:
  void OnCompleteEvent() override {
    ++completed;
    if (reopens) DrainAndReopen();
  }
};

class IndicatorTest : public IndicatorFixture {
 protected:
  // The picture is declared before the bar and so is set first; the bar is then added to the
  // picture's owner.
  IndicatorTest() : picture(MakePicture()), bar(picture.Owner().AddComponent<TestIndicator>()) {
    harness.RunFrames(1);
  }
  Engine::Image& picture;
  TestIndicator& bar;
};

TEST_F(IndicatorTest, LeftAloneItDrainsSlowlyForASecondThenTenTimesFaster) {
  bar.IncreaseFillAmount(0.5f);
  EXPECT_FLOAT_EQ(picture.FillAmount(), 0.5f);
  harness.RunFrames(60);
  // One slow second takes 0.06 off 0.5. At ten times that rate a frame takes 0.01, so the
  // remaining 0.44 lasts about 44 frames.
  EXPECT_NEAR(bar.GetFillAmount(), 0.44f, 0.0011f);
  int frames = 0;
  while (bar.GetFillAmount() > 0 && frames < 100) {
    harness.RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 44, 1);
  EXPECT_EQ(picture.FillAmount(), 0);
  EXPECT_EQ(bar.completed, 0);
}

TEST_F(IndicatorTest, AnOvershootStopsAtFullAndCompletesOnceAfterWhichTapsAreIgnoredAndSilent) {
  bar.IncreaseFillAmount(0.95f);
  RunSeconds(0.3);
  bar.IncreaseFillAmount(0.2f);
  EXPECT_EQ(bar.GetFillAmount(), 1);
  EXPECT_EQ(bar.completed, 1);
  EXPECT_TRUE(bar.IsStopped());
  harness.RunFrames(1);
  EXPECT_TRUE(TapSoundPlaying());
  // Two seconds also let the first tap's sound end, so a sound heard afterwards could only come
  // from the ignored tap.
  RunSeconds(2);
  EXPECT_EQ(bar.GetFillAmount(), 1) << "a stopped bar does not drain";
  bar.IncreaseFillAmount(0.1f);
  harness.RunFrames(1);
  EXPECT_FALSE(TapSoundPlaying());
  EXPECT_EQ(bar.completed, 1);
}

TEST_F(IndicatorTest, TapsSlowerThanTheDrainNeverFillIt) {
  float highest = 0;
  for (int tap = 0; tap < 30; ++tap) {
    bar.IncreaseFillAmount(0.08f);
    highest = std::max(highest, bar.GetFillAmount());
    // In 1.5 s the drain could take 0.06 and then 0.3, far more than the 0.08 of a tap, so each
    // tap starts from empty.
    RunSeconds(1.5);
  }
  EXPECT_LT(highest, 0.09f);
  EXPECT_EQ(bar.completed, 0);
}

TEST_F(IndicatorTest, AReopeningBarDrainsItsPictureAndTakesTapsOnlyWhenEmpty) {
  bar.reopens = true;
  bar.IncreaseFillAmount(1);
  EXPECT_EQ(bar.GetFillAmount(), 0) << "the level drops at once";
  RunSeconds(0.75);
  EXPECT_NEAR(picture.FillAmount(), 0.5f, 0.02f) << "the picture drains over 1.5 s";
  bar.IncreaseFillAmount(0.3f);
  EXPECT_EQ(bar.GetFillAmount(), 0) << "still closed";
  RunSeconds(0.8);
  EXPECT_EQ(picture.FillAmount(), 0);
  bar.IncreaseFillAmount(0.3f);
  EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.3f);
}

}  // namespace
