/*
 * Drives the running game with the testers' overlay switched on and checks both what the overlay
 * draws and which presses it keeps from the game. Button presses and slider moves are queued on
 * the recording overlay for the next frame, so a test queues one, runs frames, then reads the
 * helper's fields or the recorded widgets. Pointer presses go through the input calls instead, to
 * show whether the overlay or the game takes them. The time scale and the app data are reached
 * through static calls, so tests put them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "debug/TestHelper.h"
#include "engine/core/World.h"
#include "engine/format/NumberText.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/overlay/OverlayInput.h"
#include "engine/overlay/RecordingOverlay.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ServiceContainer.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/menu/GoToSceneMenu.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

namespace {

using TOLM::TestHelper;

// The game settled in its main menu, with the overlay switched on as the hidden window does.
class TestHelperTest : public ::testing::Test {
 protected:
  // The helper is added after the menu has settled, and two more frames let it draw before a test
  // looks for its widgets.
  TestHelperTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
    EXPECT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MainMenu"); }));
    helper = &TOLM::ServiceContainer::AddComponent<TestHelper>();
    harness.RunFrames(2);
  }
  ~TestHelperTest() override { AppData::ResetInstance(); }

  // The cast is to a reference, so an overlay of another type throws here and doesn't hand back
  // null.
  static Engine::RecordingOverlay& Overlay() {
    return dynamic_cast<Engine::RecordingOverlay&>(Engine::Overlay::Current());
  }
  // Centre of the first object that carries a GoToSceneMenu, taken as the midpoint of two opposite
  // corners. With none it records a failure and returns a zero vector, as a fatal assertion can't
  // be used in a function that returns a value.
  static Engine::Vector2 AgeButton() {
    for (const auto& object : Engine::World::Current().Objects())
      if (object->GetComponent<GoToSceneMenu>()) {
        Engine::Vector2 corners[4];
        Engine::RectTransform::Of(object->GetTransform())->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
      }
    ADD_FAILURE() << "no age button";
    return {};
  }

  Testing::Harness harness;
  // Points at the component the service container made; the fixture doesn't delete it.
  TestHelper* helper = nullptr;
};

TEST_F(TestHelperTest, CollectsErrorsWithThreeStackLinesAndIgnoresWarnings) {
  Engine::Log::Warning("only a warning");
  Engine::Log::Info("only a line");
  EXPECT_EQ(helper->errorsCount, 0);
  // The blank second line is dropped and doesn't count towards the three, so "three" is kept while
  // "four" and "five" are cut.
  Engine::Log::Exception("it broke", "one\n\ntwo\nthree\nfour\nfive");
  EXPECT_EQ(helper->errorsCount, 1);
  EXPECT_EQ(helper->errorsList, "-- it broke\n > one\n > two\n > three\n\n");
  harness.RunFrames(2);
  EXPECT_NE(Overlay().Find("ERRORS: 1"), nullptr);
}

TEST_F(TestHelperTest, TheSliderSetsTheTimeScaleInHalfSteps) {
  struct Case {
    float slider;
    float scale;
  };
  // The slider is cut to a whole step and then halved: 2.7 becomes 2 and gives 1, 5.5 becomes 5
  // and gives 2.5, and 0.9 still stops the clock.
  const Case cases[] = {{0, 0}, {0.9f, 0}, {1, 0.5f}, {2.7f, 1}, {5.5f, 2.5f}, {6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    Overlay().SlideNextFrame(0, c.slider);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.scale);
    // The label is checked one frame later than the scale, when it has been drawn with the new
    // value.
    harness.RunFrames(1);
    EXPECT_NE(Overlay().Find("Scale x" + Engine::NumberText::Format(c.scale)), nullptr);
  }
  // The scale is static state, so it is set back for whatever runs next.
  Engine::Time::SetTimeScale(1);
}

// The slider scales the game's clock; real time, which fades and the overlay run on, goes on.
TEST_F(TestHelperTest, TheSliderChangesScaledTimeOnly) {
  struct Case {
    float slider;
    double scaled_per_second;
  };
  // The last case ends on slider 2, which is scale 1, so the clock is left at normal speed.
  for (const Case c : {Case{0, 0}, Case{4, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.slider);
    Overlay().SlideNextFrame(0, c.slider);
    harness.RunFrames(1);
    // Both clocks are read after the slider's frame, so the 60 frames measured run wholly at the
    // new scale. They make one real second: slider 4 gives scale 2 and so two scaled seconds.
    const double scaled = Engine::Time::TimeSinceStart();
    const double real = Engine::Time::RealtimeSinceStartup();
    harness.RunFrames(60);
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - scaled, c.scaled_per_second, 1e-3);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - real, 1, 1e-3);
  }
}

// A press the overlay takes (here on the frame-rate button moved over an age button) is not the
// game's; beside the overlay the same press reaches the game.
TEST_F(TestHelperTest, PressesOnTheOverlayNeverReachTheGame) {
  const Engine::Vector2 age = AgeButton();
  const auto height = static_cast<float>(Engine::Screen::Height());
  // Centres the button's rectangle on the age button. Overlay y counts down from the top and
  // pointer y up from the bottom, hence the flip: with a height of 1000, age.y 300 and a button 40
  // high, y is 1000 - 300 - 20 = 680.
  helper->mainBtnRect.x = age.x - helper->mainBtnRect.width / 2;
  helper->mainBtnRect.y = height - age.y - helper->mainBtnRect.height / 2;
  harness.RunFrames(2);
  ASSERT_TRUE(Overlay().CapturesPointer({age.x, height - age.y}));
  Engine::OverlayInput::PointerDown(age.x, age.y);
  harness.RunFrames(1);
  harness.PointerUp(age);
  // A second's worth of frames gives a scene change time to show, had the press reached the game.
  harness.RunFrames(60);
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  // Moves the button to the top edge, off the age button. The press below is the same call at the
  // same point, so the button's place alone decides who gets it.
  helper->mainBtnRect.y = 0;
  harness.RunFrames(2);
  Engine::OverlayInput::PointerDown(age.x, age.y);
  harness.RunFrames(1);
  harness.PointerUp(age);
  EXPECT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MapScene"); }));
}

// The frame-rate button follows a drag that starts on it, though the overlay holds that press.
TEST_F(TestHelperTest, TheMainButtonFollowsADragStartedOnIt) {
  const auto height = static_cast<float>(Engine::Screen::Height());
  const Engine::OverlayRect start = helper->mainBtnRect;
  const Engine::Vector2 centre{start.x + start.width / 2, height - (start.y + start.height / 2)};
  Engine::OverlayInput::PointerDown(centre.x, centre.y);
  harness.RunFrames(1);
  ASSERT_TRUE(Engine::Input::PointerCapturedByOverlay());
  // Pointer y falls by 50, which is downwards, so the rectangle's y, counted from the top, grows
  // by 50.
  Engine::Input::PointerMove(centre.x + 100, centre.y - 50);
  harness.RunFrames(1);
  harness.PointerUp({centre.x + 100, centre.y - 50});
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(helper->mainBtnRect.x, start.x + 100);
  EXPECT_FLOAT_EQ(helper->mainBtnRect.y, start.y + 50);
  Engine::Input::PointerMove(centre.x + 300, centre.y);
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(helper->mainBtnRect.x, start.x + 100) << "released, it stays";
}

TEST_F(TestHelperTest, ColoursTheFrameRateBySpeed) {
  EXPECT_EQ(TestHelper::FpsText(12), "<color=red> FPS: 12</color>");
  EXPECT_EQ(TestHelper::FpsText(40), "<color=orange> FPS: 40</color>");
  EXPECT_EQ(TestHelper::FpsText(60), " FPS: 60");
  // 125.9 seconds are 2 minutes and 5.9 seconds; the fraction is cut, as rounding would give
  // 02:06.
  EXPECT_EQ(TestHelper::Clock(125.9), "02:05");
}

TEST_F(TestHelperTest, StatusPanelNamesTheSceneAndTheMainButtonHidesIt) {
  harness.RunFrames(70);
  const Engine::RecordedWidget* status = nullptr;
  // A match at position 0 means the text starts with the scene's name; more status text may follow
  // it.
  for (const Engine::RecordedWidget& widget : Overlay().Widgets())
    if (widget.text.rfind("Scene: MainMenu", 0) == 0) status = &widget;
  ASSERT_NE(status, nullptr);
  Overlay().PressNextFrame("Hide");
  harness.RunFrames(2);
  EXPECT_FALSE(helper->open);
  EXPECT_EQ(Overlay().Find("Hide"), nullptr);
}

TEST_F(TestHelperTest, TapsOnTheErrorListNeverReachTheGame) {
  Engine::Log::Error("something went wrong");
  harness.RunFrames(2);
  // The button is found by its full text, count included, so this relies on exactly one error
  // having been collected.
  Overlay().PressNextFrame("ERRORS: 1");
  harness.RunFrames(2);
  ASSERT_TRUE(helper->openErrorsLog);
  harness.Tap(AgeButton());
  harness.RunFrames(60);
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  // The whole list is the (unlabelled) button that closes it.
  Overlay().PressNextFrame("");
  harness.RunFrames(2);
  EXPECT_FALSE(helper->openErrorsLog);
  harness.Tap(AgeButton());
  EXPECT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MapScene"); }))
      << "the game hears taps again once the list is closed";
}

}  // namespace
