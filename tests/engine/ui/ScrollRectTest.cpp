#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// A 200-unit-tall view over 1000 units of content anchored at its top, with a scrollbar.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() : canvas(MakeCanvas()) {
    Image& view_image = MakeImage("RectView", *canvas.Element(), {}, {300, 200});
    view = view_image.Element();
    view->Owner().AddComponent<RectMask2D>();
    scroll = &view->Owner().AddComponent<ScrollRect>();
    content = &MakeElement("Content", *view, {}, {0, 1000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({});
    scroll->content = content;
    Image& track = MakeImage("Scroll", *view, {}, {25, 0});
    track.Element()->SetAnchors({1, 0}, {1, 1});
    bar = &track.Owner().AddComponent<Scrollbar>();
    bar->handle_rect = &MakeElement("Handle", *track.Element(), {}, {0, 0});
    scroll->vertical_scrollbar = bar;
    Frame();
  }

  Canvas& canvas;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  Scrollbar* bar = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTopToOneAndBottomToZero) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
  for (float position : {0.0f, 0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(position);
    scroll->SetVerticalNormalizedPosition(position);
    // 800 units are hidden; position 0 has moved the content up by all of them.
    EXPECT_NEAR(content->AnchoredPosition().y, (1 - position) * 800, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), position, 1e-4f);
  }
  EXPECT_EQ(content->AnchoredPosition().x, 0);  // not a horizontal view
}

TEST_F(ScrollRectTest, HorizontalPositionMapsLeftToZeroAndRightToOne) {
  scroll->horizontal = true;
  scroll->vertical = false;
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({1300, 0});
  content->SetAnchoredPosition({});
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4f);
  for (float position : {1.0f, 0.25f, 0.5f, 0.0f}) {
    SCOPED_TRACE(position);
    scroll->SetHorizontalNormalizedPosition(position);
    // 1000 units are hidden; position 1 has moved the content left by all of them.
    EXPECT_NEAR(content->AnchoredPosition().x, -position * 1000, 1e-3f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), position, 1e-4f);
  }
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_EQ(content->AnchoredPosition().y, 0) << "not a vertical view";
}

TEST_F(ScrollRectTest, DraggingScrollsAndTheEdgeSpringsBack) {
  scroll->inertia = false;
  // Five steps of 20: the drag begins past the threshold, at the first step, and the content
  // follows the pointer from there.
  Drag({640, 300}, {640, 400});
  EXPECT_NEAR(content->AnchoredPosition().y, 80, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.9f, 1e-4f);

  Drag({640, 400}, {640, 100});  // past the top: it overshoots less than pulled, then returns
  const float overshoot = -content->AnchoredPosition().y;
  EXPECT_GT(overshoot, 0);
  EXPECT_LT(overshoot, 200);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ScrollbarShowsTheViewAndHidesWhenNotNeeded) {
  EXPECT_TRUE(bar->Owner().ActiveSelf());
  EXPECT_NEAR(bar->Size(), 0.2f, 1e-4f);
  EXPECT_NEAR(bar->Value(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
  // The handle fills its share of the track, centred at 0.5.
  EXPECT_NEAR(bar->handle_rect->AnchorMin().y, 0.4f, 1e-4f);
  EXPECT_NEAR(bar->handle_rect->AnchorMax().y, 0.6f, 1e-4f);

  bar->SetValue(0);  // moving the bar moves the view
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);

  content->SetSizeDelta({0, 150});
  Frame();
  EXPECT_FALSE(bar->Owner().ActiveSelf());
}

TEST_F(ScrollRectTest, DragOverAButtonScrollsInsteadOfClicking) {
  scroll->inertia = false;
  Image& item = MakeImage("Item", *content, {}, {200, 80});
  item.Element()->SetAnchors({0.5f, 1}, {0.5f, 1});
  item.Element()->SetAnchoredPosition({0, -50});  // its centre 50 below the content's top
  int clicks = 0;
  item.Owner().AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
  Frame();
  const Vector2 on_item{640, 460 - 50};
  RaycastResult hit;
  ASSERT_TRUE(EventSystem::RaycastAll(on_item, hit));
  ASSERT_EQ(hit.object, &item.Owner());
  Drag(on_item, on_item + Vector2{0, 60});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->AnchoredPosition().y, 48, 1e-3f);  // 60 less the first step of 12
  Tap(on_item + Vector2{0, 48});
  EXPECT_EQ(clicks, 1);
  // Scrolled just above the view (its top is at 460), the item is under the pointer but
  // clipped away from it.
  scroll->SetVerticalNormalizedPosition(1 - 90.0f / 800);
  Frame();
  Tap({640, 500});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
