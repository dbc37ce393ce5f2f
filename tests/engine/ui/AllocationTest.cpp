/*
 * Builds a masked list of twenty buttons with rich text and requires that, once buffers are warm,
 * a tap plus a rebuild of the draw list makes no heap allocation. Clearing the list must therefore
 * keep its storage.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CountingNew.h"

namespace Engine {
namespace {

using AllocationTest = UiFixture;

TEST_F(AllocationTest, SteadyFramesAllocateNothing) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeElement("View", *canvas.Element(), {}, {600, 400});
  view.Owner().AddComponent<RectMask2D>();
  for (int i = 0; i < 20; ++i) {
    Image& image = MakeImage("Item", view, {0, -180.0f + 20.0f * static_cast<float>(i)}, {500, 18});
    image.Owner().AddComponent<Button>();
    auto& label =
        MakeElement("Label", image.GetTransform(), {}, {500, 18}).Owner().AddComponent<Text>();
    label.SetText("Item <b>bold</b> <color=red>red</color>");
    label.SetBestFit(true);
  }
  for (int i = 0; i < 3; ++i) {  // warm up the buffers
    Tap({640, 360});
    list.Clear();
    UiRenderer::Build(list);
  }
  const long before = ::Testing::Allocations();
  Tap({640, 360});
  list.Clear();
  UiRenderer::Build(list);
  EXPECT_EQ(::Testing::Allocations() - before, 0);
  // Guards against a hollow success: building nothing would not allocate either.
  EXPECT_GT(list.Commands().size(), 40u);
}

}  // namespace
}  // namespace Engine
