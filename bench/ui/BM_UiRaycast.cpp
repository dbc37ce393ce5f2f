/*
 * Times three parts of the UI on one and the same canvas: a raycast at a fixed point, a layout
 * pass and the building of the draw list. Each benchmark makes its own FiveHundred before its
 * loop, so creating the elements is not timed.
 */
#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace Engine;

RectTransform& AddImage(Transform& parent, Vector2 position, Vector2 size) {
  SceneObject& object = SceneObject::CreateWith<RectTransform>("Image", &parent);
  auto& rect = static_cast<RectTransform&>(object.GetTransform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  object.AddComponent<Image>();
  return rect;
}

// A canvas of 500 elements: 20 panels of 24 cells each, in a grid over the screen.
struct FiveHundred {
  // A member, so it is constructed before the constructor's body starts creating objects.
  World world;
  Canvas* canvas = nullptr;

  FiveHundred() {
    Screen::SetSize(1920, 1080);
    SceneObject& root = SceneObject::CreateWith<RectTransform>("Canvas");
    canvas = &root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    root.AddComponent<GraphicRaycaster>();
    for (int p = 0; p < 20; ++p) {
      // Five columns and four rows: panel 7 is column 2, row 1, at (0, -80). Steps of 250 by 160
      // leave gaps of 10 between panels of 240 by 150. The cells go six to a row in the same way,
      // 4 apart, so the images come to 20 + 20 * 24 = 500.
      const Vector2 at{-500.0f + 250.0f * static_cast<float>(p % 5),
                       -240.0f + 160.0f * static_cast<float>(p / 5)};
      RectTransform& panel = AddImage(root.GetTransform(), at, {240, 150});
      for (int c = 0; c < 24; ++c)
        AddImage(panel,
                 {-100.0f + 40.0f * static_cast<float>(c % 6),
                  -60.0f + 40.0f * static_cast<float>(c / 6)},
                 {36, 36});
    }
    // Lays the new elements out once, so the timed loops start from a finished layout.
    UiLayout::Update();
  }
};

void BM_UiRaycast(benchmark::State& state) {
  FiveHundred ui;
  const auto& raycaster = *ui.canvas->Owner().GetComponent<GraphicRaycaster>();
  RaycastResult hit;
  for (auto _ : state) {
    const bool found = raycaster.Raycast({700, 500}, hit);
    // Keeps the compiler from dropping a raycast whose result is not used otherwise.
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_UiRaycast);

// The layout pass that runs every frame, with nothing changed.
void BM_UiLayout500(benchmark::State& state) {
  FiveHundred ui;
  for (auto _ : state) UiLayout::Update();
}
BENCHMARK(BM_UiLayout500);

void BM_UiBuild500(benchmark::State& state) {
  FiveHundred ui;
  DrawList list;
  for (auto _ : state) {
    // Empties the list first, so each round builds one frame's worth instead of adding to the last
    // one.
    list.Clear();
    UiRenderer::Build(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
}
BENCHMARK(BM_UiBuild500);

}  // namespace
