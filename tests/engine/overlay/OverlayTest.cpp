/*
 * Draws widgets into an overlay that records them, then checks their screen rectangles, their hold
 * on the pointer and their answers to taps. Widgets are issued between BeginFrame and EndFrame,
 * and a finished frame decides which later presses the overlay keeps from the game. Overlay
 * rectangles count y from the top, while Input counts it from the bottom, so pointer tests convert
 * with the 720 pixel screen height. The installed overlay, the drawers and the input are static
 * state, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/overlay/OverlayInput.h"
#include "engine/overlay/RecordingOverlay.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    Screen::SetSize(1280, 720);
    Input::Reset();
    Overlay::Install(&overlay);
  }
  // Install was given the address of a member, so it is withdrawn here, before that member is
  // destroyed. The drawers go too, since a test's drawer may hold references to its local
  // variables.
  ~OverlayTest() override {
    Overlay::Install(nullptr);
    Overlay::Drawers().Clear();
    Input::Reset();
  }

  RecordingOverlay overlay;
};

TEST_F(OverlayTest, ContainersMoveAndClipTheirWidgets) {
  overlay.BeginFrame();
  overlay.BeginArea({100, 50, 200, 100});
  overlay.Button({10, 10, 50, 20}, "in area");
  // The view's corner on screen is (100, 50 + 40) = (100, 90), and content is drawn 30 higher than
  // its own coordinates say. The "scrolled" label at y 50 therefore lands at 90 + 50 - 30 = 110.
  const Vector2 scroll = overlay.BeginScrollView({0, 40, 200, 60}, {0, 30}, {200, 300});
  overlay.Label({0, 50, 20, 10}, "scrolled");
  // Unclipped, this would start at y 60 and be 500 wide and high; only the part inside the 200 by
  // 60 view is recorded.
  overlay.Label({0, 0, 500, 500}, "clipped");
  overlay.EndScrollView();
  overlay.Box({0, 0, 10, 10}, "after scroll");
  overlay.EndArea();
  overlay.Toggle({5, 6, 7, 8}, false, "outside");
  overlay.EndFrame();

  EXPECT_EQ(scroll, (Vector2{0, 30}));
  EXPECT_EQ(overlay.Find("in area")->rect, (OverlayRect{110, 60, 50, 20}));
  EXPECT_EQ(overlay.Find("scrolled")->rect, (OverlayRect{100, 50 + 40 + 50 - 30, 20, 10}));
  EXPECT_EQ(overlay.Find("clipped")->rect, (OverlayRect{100, 90, 200, 60}));
  EXPECT_EQ(overlay.Find("after scroll")->rect, (OverlayRect{100, 50, 10, 10}));
  EXPECT_EQ(overlay.Find("outside")->rect, (OverlayRect{5, 6, 7, 8}));
}

TEST_F(OverlayTest, ScrollStaysWithinTheContent) {
  // The largest scroll on each axis is content minus view, and at least 0. A content of 100 by 300
  // in a 100 by 60 view allows (0, 240), and 150 by 300 allows (50, 240), which leaves (30, 10) as
  // asked.
  const struct {
    Vector2 asked;
    Vector2 content;
    Vector2 got;
  } cases[] = {
      {{0, 1000}, {100, 300}, {0, 240}},  // "start at the end"
      {{-5, -5}, {100, 300}, {0, 0}},
      {{30, 10}, {50, 50}, {0, 0}},  // content smaller than the view
      {{30, 10}, {150, 300}, {30, 10}},
  };
  for (const auto& c : cases) {
    overlay.BeginFrame();
    EXPECT_EQ(overlay.BeginScrollView({0, 0, 100, 60}, c.asked, c.content), c.got);
    overlay.EndFrame();
  }
}

TEST_F(OverlayTest, OnlyInteractiveWidgetsOfTheLastFrameHoldThePointer) {
  overlay.BeginFrame();
  overlay.Button({0, 0, 10, 10}, "b");
  overlay.Toggle({20, 0, 10, 10}, true, "t");
  overlay.HorizontalSlider({40, 0, 10, 10}, 0, 0, 1);
  // An area with a title holds the pointer over its whole rectangle; the untitled one at x 140
  // lets it through.
  overlay.BeginArea({60, 0, 10, 10}, "panel");
  overlay.EndArea();
  overlay.BeginScrollView({80, 0, 10, 10}, {}, {10, 100});
  overlay.EndScrollView();
  overlay.Label({100, 0, 10, 10}, "label");
  overlay.Box({120, 0, 10, 10}, "box");
  overlay.BeginArea({140, 0, 10, 10});
  overlay.EndArea();
  overlay.BeginArea({160, 0, 10, 10});
  // Lands at x 130 to 140, wholly outside its area at 160 to 170, so neither the point at 135 nor
  // the one at 165 is held.
  overlay.Button({-30, 0, 10, 10}, "clipped away");
  overlay.EndArea();
  EXPECT_FALSE(overlay.CapturesPointer({5, 5})) << "the frame is not finished yet";
  overlay.EndFrame();

  const struct {
    float x;
    bool held;
  } points[] = {{5, true},    {25, true},   {45, true},   {65, true},   {85, true},
                {105, false}, {125, false}, {145, false}, {135, false}, {165, false}};
  for (const auto& p : points) EXPECT_EQ(overlay.CapturesPointer({p.x, 5}), p.held) << p.x;

  overlay.BeginFrame();
  overlay.EndFrame();
  EXPECT_FALSE(overlay.CapturesPointer({5, 5})) << "gone with the frame that drew it";
}

TEST_F(OverlayTest, PressOnTheOverlayNeverReachesTheGame) {
  overlay.BeginFrame();
  overlay.Button({0, 0, 100, 50}, "top-left button");
  overlay.EndFrame();

  // y = 700 from the bottom is 20 from the top of a 720 pixel screen: on the button.
  Input::BeginFrame();
  // The press is tested against the last finished frame and kept from the game if a widget there
  // holds it.
  OverlayInput::PointerDown(50, 700);
  EXPECT_FALSE(Input::PointerPressed());
  Input::BeginFrame();
  // Goes straight to Input, which reports no release because it saw no press; the pointer position
  // is still updated.
  Input::PointerUp(50, 700);
  EXPECT_FALSE(Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{50, 700}));

  Input::BeginFrame();
  // This is 720 - 600 = 120 from the top, below the 50 pixel high button, so the game gets the
  // press.
  OverlayInput::PointerDown(50, 600);
  EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(OverlayTest, PressesAndSlidesApplyToTheNextFrameOnly) {
  // The toggle's state is passed in and replaced by what the widget returns, as a real caller
  // would do. The sliders are given 1 each frame, so any other result comes from a queued slide.
  auto draw = [&](bool& on, float& slider) {
    overlay.BeginFrame();
    const bool pressed = overlay.Button({0, 0, 10, 10}, "Close");
    const bool second = overlay.Button({0, 20, 10, 10}, "Close");
    on = overlay.Toggle({0, 40, 10, 10}, on, "Hide");
    overlay.HorizontalSlider({0, 60, 10, 10}, 1, 0, 6);
    slider = overlay.HorizontalSlider({0, 80, 10, 10}, 1, 0, 6);
    overlay.EndFrame();
    EXPECT_FALSE(second) << "only the first button with the label is pressed";
    return pressed;
  };
  bool on = false;
  float slider = 0;
  overlay.PressNextFrame("Close");
  overlay.PressNextFrame("Hide");
  // Sliders are numbered from 0 in drawing order, so 1 is the second one, whose result draw hands
  // back.
  overlay.SlideNextFrame(1, 4.5f);
  EXPECT_TRUE(draw(on, slider));
  EXPECT_TRUE(on);
  EXPECT_EQ(slider, 4.5f);

  EXPECT_FALSE(draw(on, slider));
  EXPECT_TRUE(on);
  EXPECT_EQ(slider, 1);

  overlay.SlideNextFrame(1, 99);
  draw(on, slider);
  EXPECT_EQ(slider, 6) << "kept within the slider's range";
}

TEST_F(OverlayTest, RecordsWhatEachWidgetShows) {
  overlay.BeginFrame();
  overlay.SetColor(Color(1, 0, 0, 0.5f));
  overlay.Label({0, 0, 10, 10}, "<b>Scale x</b>1.5", 21);
  overlay.EndFrame();
  // Markup tags are left out of the recorded text, so the widget is found by what a reader sees.
  const RecordedWidget* label = overlay.Find("Scale x1.5");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, OverlayWidgetKind::Label);
  EXPECT_EQ(label->font_size, 21);
  EXPECT_EQ(label->color, Color(1, 0, 0, 0.5f));

  overlay.BeginFrame();
  overlay.Label({0, 0, 10, 10}, "next");
  overlay.EndFrame();
  ASSERT_EQ(overlay.Widgets().size(), 1u);
  EXPECT_EQ(overlay.Widgets()[0].color, Color::White()) << "the colour starts white each frame";
}

TEST_F(OverlayTest, ARealTapPressesTheButtonThatHoldsBothItsEnds) {
  // One frame: the overlay answers in the frame the tap ends, as the game's frame would.
  const auto frame = [&](auto events) {
    events();
    overlay.BeginFrame();
    const bool first = overlay.Button({100, 100, 200, 100}, "first");
    const bool same = overlay.Button({100, 100, 200, 100}, "same place");
    const bool on = overlay.Toggle({400, 100, 50, 50}, false, "toggle");
    overlay.EndFrame();
    Input::BeginFrame();
    EXPECT_FALSE(same) << "one tap presses one button";
    return std::pair{first, on};
  };
  const auto none = [] {};
  frame(none);  // the buttons are on screen before the finger comes

  struct Case {
    const char* name;
    Vector2 down, up;  // bottom-left origin: y 570 is 150 from the top
    bool first, toggle;
  };
  // A tap counts when press and release lie on the same widget. The first button spans x 100 to
  // 300, so a release at 350 or a press at 50 spoils it.
  const Case cases[] = {
      {"inside the button", {150, 570}, {250, 600}, true, false},
      {"on the toggle", {420, 590}, {420, 590}, false, true},
      {"slid off before the release", {150, 570}, {350, 570}, false, false},
      {"came onto it from outside", {50, 570}, {150, 570}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame([&] { OverlayInput::PointerDown(c.down.x, c.down.y); });
    // The widget answers in the frame of the release, not in that of the press.
    EXPECT_EQ(frame([&] { Input::PointerUp(c.up.x, c.up.y); }), std::pair(c.first, c.toggle));
    EXPECT_EQ(frame(none), std::pair(false, false)) << "the tap is over";
  }
  // Down and up within one frame still make a tap.
  EXPECT_TRUE(frame([] {
                OverlayInput::PointerDown(150, 570);
                Input::PointerUp(150, 570);
              }).first);
}

TEST_F(OverlayTest, AnImageRecordsItsSpriteAndHoldsNoPointer) {
  Sprite card;
  card.name = "Map/icon";
  card.texture = 7;
  overlay.BeginFrame();
  overlay.SetColor(Color(1, 1, 1, 0.5f));
  overlay.BeginArea({10, 20, 300, 300});
  // An image is recorded under its sprite's name, which is how it is found below. Its corner is
  // the area's (10, 20) plus (5, 5), so the point (50, 40) tested at the end does lie on it.
  overlay.Image({5, 5, 100, 50}, card);
  overlay.EndArea();
  overlay.EndFrame();
  const RecordedWidget* image = overlay.Find("Map/icon");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->kind, OverlayWidgetKind::Image);
  EXPECT_EQ(image->texture, 7u);
  EXPECT_EQ(image->rect, (OverlayRect{15, 25, 100, 50}));
  EXPECT_EQ(image->color, Color(1, 1, 1, 0.5f));
  EXPECT_FALSE(overlay.CapturesPointer({50, 40})) << "a picture lets taps through";
}

TEST_F(OverlayTest, DrawFrameRunsTheDrawersAndRecoversFromThem) {
  int calls = 0;
  Overlay::Drawers().Add([&](Overlay& o) {
    ++calls;
    o.BeginArea({100, 100, 50, 50});  // never closed
    o.Button({0, 0, 10, 10}, "inside");
  });
  Overlay::DrawFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(overlay.Find("inside")->rect, (OverlayRect{100, 100, 10, 10}));

  Overlay::Drawers().Clear();
  // Placed at the origin to show that the area left open by the previous drawer does not shift the
  // next frame.
  Overlay::Drawers().Add([](Overlay& o) {
    o.Button({0, 0, 10, 10}, "fresh");
    throw std::runtime_error("drawer failed");
  });
  // The exception still reaches the caller, but only after the frame has been closed, so what was
  // drawn before it can be looked up.
  EXPECT_THROW(Overlay::DrawFrame(), std::runtime_error);
  ASSERT_NE(overlay.Find("fresh"), nullptr) << "the failed frame was still finished";
  EXPECT_EQ(overlay.Find("fresh")->rect, (OverlayRect{0, 0, 10, 10}));
}

TEST(OverlayCurrentTest, RecordsWhenNothingIsInstalled) {
  Overlay::Install(nullptr);
  // Current hands out a recording overlay as the fallback, so drawing code gets a usable object
  // even with nothing installed.
  EXPECT_NE(dynamic_cast<RecordingOverlay*>(&Overlay::Current()), nullptr);
}

}  // namespace
}  // namespace Engine
