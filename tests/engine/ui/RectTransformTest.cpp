/*
 * Checks how canvas scaling, anchors, pivots and parents combine into a rectangle on the screen.
 * Each test builds elements under a canvas, changes the screen, the scaler or the rectangle, and
 * compares the corners in screen pixels with values worked out by hand, y growing upwards. After a
 * change to the screen or the scaler the tests run UiLayout::Update() before they read sizes;
 * changes to a rectangle's own anchors, pivot or offsets are read back directly.
 */
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

using RectTransformTest = UiFixture;

struct ScalerCase {
  int width, height;
};

// The smaller of the two screen-to-reference ratios sets the scale. For 1024x768 these are 0.8 and
// 1.067, so the canvas is 1024 / 0.8 = 1280 by 768 / 0.8 = 960 units; for 2520x1080 the height
// decides, 1.5, giving 1680 by 720.
TEST_F(RectTransformTest, ExpandKeepsTheReferenceAreaInsideEveryScreen) {
  Canvas& canvas = MakeCanvas();
  RectTransform& full = MakeElement("Full", *canvas.Element(), {}, {});
  full.SetAnchors({0, 0}, {1, 1});
  for (ScalerCase c : {ScalerCase{1280, 720}, {1024, 768}, {2520, 1080}, {720, 1280}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Screen::SetSize(c.width, c.height);
    UiLayout::Update();
    const Vector2 units = canvas.Element()->Size();
    EXPECT_GE(units.x, 1280 - 1e-3f);
    EXPECT_GE(units.y, 720 - 1e-3f);
    // Tight on one side: the reference area is as large as it can be.
    EXPECT_TRUE(std::fabs(units.x - 1280) < 1e-3f || std::fabs(units.y - 720) < 1e-3f);
    // A stretched child covers the whole screen in pixels.
    ExpectRectNear(ScreenRect(full), {0, 0, float(c.width), float(c.height)}, 1e-2f);
  }
}

TEST_F(RectTransformTest, ConstantPixelSizeUsesScreenPixels) {
  Canvas& canvas = MakeCanvas();
  auto* scaler = canvas.GetComponent<CanvasScaler>();
  scaler->ui_scale_mode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scale_factor = 2;
  Screen::SetSize(1000, 600);
  UiLayout::Update();
  EXPECT_EQ(canvas.Element()->Size(), (Vector2{500, 300}));
  RectTransform& box = MakeElement("Box", *canvas.Element(), {10, 0}, {50, 20});
  // Offsets and sizes both double: the centre lies at 500 + 2 * 10 = 520, and half of the 100
  // pixel width is taken off to reach the left edge at 470.
  ExpectRectNear(ScreenRect(box), {500 + 20 - 50, 300 - 20, 100, 40});
}

TEST_F(RectTransformTest, ShrinkCoversTheScreenAndMatchFollowsOneSide) {
  Canvas& canvas = MakeCanvas();
  auto* scaler = canvas.GetComponent<CanvasScaler>();
  Screen::SetSize(1024, 768);
  // Now the larger ratio wins: 768 / 720 = 1.067, and 1024 / 1.067 = 960 units of width.
  scaler->screen_match_mode = CanvasScaler::ScreenMatchMode::Shrink;
  UiLayout::Update();
  EXPECT_NEAR(canvas.Element()->Size().x, 960, 1e-2f);  // 4:3 shows less than the 1280 width
  EXPECT_NEAR(canvas.Element()->Size().y, 720, 1e-2f);
  scaler->screen_match_mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  // 0 takes the scale from the width alone, 1 from the height alone, so only the matched side is
  // sure to equal the reference and only that side is checked.
  scaler->match_width_or_height = 0;
  UiLayout::Update();
  EXPECT_NEAR(canvas.Element()->Size().x, 1280, 1e-2f);
  scaler->match_width_or_height = 1;
  UiLayout::Update();
  EXPECT_NEAR(canvas.Element()->Size().y, 720, 1e-2f);
}

struct PlacementCase {
  const char* name;
  Vector2 anchor_min, anchor_max, pivot, anchored, size_delta;
  Rect expected;  // screen pixels on 1280×720
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  Canvas& canvas = MakeCanvas();
  // The size delta is added to the span between the anchors: "stretched, inset" is 1280 - 20 =
  // 1260 wide. The anchored position then places the pivot relative to the anchors: in "top strip"
  // the pivot is on the top edge, at 720 - 5 = 715, so the bottom is at 615.
  const PlacementCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1170, 650, 100, 50}},
      {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
      {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 100}, {0, 615, 1280, 100}},
      {"pivot top left", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 50}, {640, 310, 100, 50}},
      {"left half", {0, 0}, {.5f, 1}, {0, 0}, {5, 0}, {0, 0}, {5, 0, 640, 720}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = MakeElement(c.name, *canvas.Element(), {}, {});
    r.SetAnchors(c.anchor_min, c.anchor_max);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.size_delta);
    r.SetAnchoredPosition(c.anchored);
    ExpectRectNear(ScreenRect(r), c.expected);
    EXPECT_EQ(r.AnchoredPosition(), c.anchored);
    const Rect local = r.GetRect();
    EXPECT_NEAR(local.width, c.expected.width, 1e-3f);
    // The local origin is the pivot, so a rectangle 100 wide with its pivot in the middle starts
    // at -50.
    EXPECT_NEAR(local.x, -c.pivot.x * local.width, 1e-3f);
  }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentAndTheScreen) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeElement("Panel", *canvas.Element(), {0, 0}, {400, 200});
  RectTransform& badge = MakeElement("Badge", panel, {-10, -10}, {40, 40});
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  // The panel's top right corner is at (640 + 200, 360 + 100). The badge's own top right corner
  // sits 10 inside it, and its 40 units extend left and down from there.
  ExpectRectNear(ScreenRect(badge), {840 - 10 - 40, 460 - 10 - 40, 40, 40});

  panel.SetSizeDelta({600, 200});  // grows to the right and left: the badge stays in the corner
  EXPECT_EQ(badge.AnchoredPosition(), (Vector2{-10, -10}));
  ExpectRectNear(ScreenRect(badge), {940 - 50, 410, 40, 40});

  Screen::SetSize(2560, 1440);  // twice the reference: everything doubles
  UiLayout::Update();
  ExpectRectNear(ScreenRect(badge), {2 * 890, 2 * 410, 80, 80});
}

TEST_F(RectTransformTest, TransformMovesAndReparentingKeepAnchoredSemantics) {
  Canvas& canvas = MakeCanvas();
  RectTransform& left = MakeElement("Left", *canvas.Element(), {0, 0}, {200, 200});
  left.SetAnchors({0, 0}, {0, 0});
  left.SetAnchoredPosition({100, 100});
  // Moving the transform (as a tween would) is a move of the anchored position.
  left.SetLocalPosition(left.LocalPosition() + Vector3{30, 0, 0});
  EXPECT_EQ(left.AnchoredPosition(), (Vector2{130, 100}));

  RectTransform& item = MakeElement("Item", *canvas.Element(), {5, 5}, {10, 10});
  item.SetAnchors({0, 0}, {0, 0});
  // With false the anchored position is kept and the place on the screen is not: (5, 5) now counts
  // from the bottom left corner of `left`, which the move above put at (30, 0).
  item.SetParent(&left, false);
  UiLayout::Update();
  EXPECT_EQ(item.AnchoredPosition(), (Vector2{5, 5}));
  ExpectRectNear(ScreenRect(item), {130 - 100 + 5 - 5, 100 - 100 + 5 - 5, 10, 10});
}

}  // namespace
}  // namespace Engine
