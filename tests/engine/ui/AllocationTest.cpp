#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

// The replacements below pair malloc with free; the compiler only sees new paired with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace Engine {
namespace {

using AllocationTest = UiFixture;

TEST_F(AllocationTest, SteadyFramesAllocateNothing) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeElement("View", *canvas.Element(), {}, {600, 400});
  view.Owner().AddComponent<RectMask2D>();
  for (int i = 0; i < 20; ++i) {
    Image& image = MakeImage("Item", view, {0, -180.0f + 20 * i}, {500, 18});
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
  g_counting = true;
  Tap({640, 360});
  list.Clear();
  UiRenderer::Build(list);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_GT(list.Commands().size(), 40u);
}

}  // namespace
}  // namespace Engine
