/*
 * Checks the draw commands built from a canvas tree, their order and their clipping, and the
 * placement done by layout groups. The rendering tests call Build() and inspect the list,
 * recognising elements by vertex colour or by position in the list. The layout tests don't draw:
 * they run UiLayout::Update() and compare the children's screen rectangles with sums worked out by
 * hand.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class UiRendererTest : public UiFixture {
 protected:
  // Clearing first makes command indices count from the start of this build, even when a test
  // builds twice.
  void Build() {
    list.Clear();
    UiRenderer::Build(list);
  }
  // Colour of the n-th command's first vertex: the tests tell elements apart by colour.
  Color ColorOf(std::size_t command) const {
    return list.Vertices()[list.Commands()[command].first_vertex].color;
  }
};

TEST_F(UiRendererTest, CanvasesDrawBySortingOrderAndChildrenAfterParents) {
  // Created first but with the higher order, so creation order alone would give the wrong result.
  Canvas& service = MakeCanvas("Service", 32766);
  Canvas& scene = MakeCanvas("Scene", 0);
  MakeImage("Fade", *service.Element(), {}, {10, 10}).color = Color(1, 0, 0);
  Image& panel = MakeImage("Panel", *scene.Element(), {}, {10, 10});
  panel.color = Color(0, 1, 0);
  MakeImage("Later", *scene.Element(), {}, {10, 10}).color = Color(0, 0, 1);
  MakeImage("Child", panel.GetTransform(), {}, {10, 10}).color = Color(1, 1, 0);
  MakeImage("Hidden", *scene.Element(), {}, {10, 10}).Owner().SetActive(false);
  Build();
  // Panel, its child, its later sibling, then the other canvas: a child is drawn before the next
  // sibling of its parent, although it was created after it. The inactive image adds no command.
  ASSERT_EQ(list.Commands().size(), 4u);
  EXPECT_EQ(ColorOf(0), Color(0, 1, 0));
  EXPECT_EQ(ColorOf(1), Color(1, 1, 0));
  EXPECT_EQ(ColorOf(2), Color(0, 0, 1));
  EXPECT_EQ(ColorOf(3), Color(1, 0, 0));

  // One above the other canvas, which now comes first.
  scene.SetSortingOrder(32767);
  Build();
  EXPECT_EQ(ColorOf(0), Color(1, 0, 0));
}

TEST_F(UiRendererTest, MaskSetsTheClipRectangleOfEverythingInside) {
  Canvas& canvas = MakeCanvas();
  Screen::SetSize(2560, 1440);  // the clip is in screen pixels
  RectTransform& view = MakeElement("View", *canvas.Element(), {100, 0}, {200, 100});
  view.Owner().AddComponent<RectMask2D>();
  RectTransform& inner = MakeElement("Inner", view, {}, {50, 50});
  // Wider than the view on purpose: the clip must stay the mask's rectangle, whatever the size of
  // the element inside. The mask also has to reach this image through `inner`, which has no mask
  // of its own.
  MakeImage("Deep", inner, {}, {500, 20});
  inner.Owner().AddComponent<Text>().SetText("clip");
  MakeImage("Outside", *canvas.Element(), {}, {10, 10});
  Build();
  // One text and two images; the view itself has no graphic and adds nothing.
  ASSERT_EQ(list.Commands().size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    const ClipRect& clip = list.Commands()[i].clip;
    EXPECT_TRUE(clip.enabled);
    EXPECT_FLOAT_EQ(clip.x, 2 * (640 + 100 - 100));
    EXPECT_FLOAT_EQ(clip.y, 2 * (360 - 50));
    EXPECT_FLOAT_EQ(clip.width, 400);
    EXPECT_FLOAT_EQ(clip.height, 200);
  }
  EXPECT_FALSE(list.Commands()[2].clip.enabled);
}

TEST_F(UiRendererTest, HorizontalRowSharesItsWidthAfterPaddingAndSpacing) {
  Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeElement("Horizontal", *canvas.Element(), {}, {323, 50});
  auto& layout = row.Owner().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = 7;
  layout.padding = {3, 3, 3, 3};
  layout.child_control_width = layout.child_control_height = true;
  RectTransform* cells[3];
  for (auto& cell : cells) cell = &MakeElement("Cell", row, {}, {10, 10});
  UiLayout::Update();
  // (323 - 6 - 14) / 3 = 101 wide, 44 tall, from x = 640 - 161.5 + 3.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectRectNear(ScreenRect(*cells[i]), {481.5f + 108.0f * static_cast<float>(i), 338, 101, 44});
  }
  cells[1]->Owner().SetActive(false);  // inactive children take no room
  UiLayout::Update();
  // Two cells now share the row with a single gap: (323 - 6 - 7) / 2 = 155.
  ExpectRectNear(ScreenRect(*cells[2]), {481.5f + 155 + 7, 338, 155, 44});
}

TEST_F(UiRendererTest, VerticalColumnStacksUncontrolledChildrenFromTheTop) {
  Canvas& canvas = MakeCanvas();
  RectTransform& column = MakeElement("Vertical", *canvas.Element(), {}, {200, 300});
  auto& layout = column.Owner().AddComponent<VerticalLayoutGroup>();
  layout.spacing = 10;
  // The children need 106 of the 300 units; with expansion off the rest stays empty below them.
  // Height is not controlled either, so they keep their own 32 and 64, while their width of 0 is
  // replaced by the column's 200.
  layout.child_force_expand_height = false;
  layout.child_control_width = true;
  RectTransform& first = MakeElement("First", column, {}, {0, 32});
  RectTransform& second = MakeElement("Second", column, {}, {0, 64});
  UiLayout::Update();
  ExpectRectNear(ScreenRect(first), {540, 510 - 32, 200, 32});
  ExpectRectNear(ScreenRect(second), {540, 510 - 32 - 10 - 64, 200, 64});
  // Axis 1 is the vertical one: both heights plus one gap.
  EXPECT_FLOAT_EQ(layout.PreferredSize(1), 32 + 10 + 64);
}

}  // namespace
}  // namespace Engine
