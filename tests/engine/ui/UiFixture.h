#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

// A world with a 1280×720 screen and an event system, driven frame by frame like the runtime.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Time::Reset();
    Input::Reset();
    TextInput::BeginFrame();
    Screen::SetSize(1280, 720);
    events = &SceneObject::Create("EventSystem").AddComponent<EventSystem>();
  }
  ~UiFixture() override {
    Input::Reset();
    Screen::Reset();
  }

  // A root canvas with an "expand" scaler and a raycaster.
  Canvas& MakeCanvas(const char* name = "Canvas", int sorting_order = 0) {
    SceneObject& object = SceneObject::CreateWith<RectTransform>(name);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sorting_order);
    object.AddComponent<CanvasScaler>();
    object.AddComponent<GraphicRaycaster>();
    canvas.FitToScreen();
    return canvas;
  }

  // An element with centred anchors and pivot, at `position` from the parent's centre.
  static RectTransform& MakeElement(const char* name, Transform& parent, Vector2 position,
                                    Vector2 size) {
    auto& rect = static_cast<RectTransform&>(
        SceneObject::CreateWith<RectTransform>(name, &parent).GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }

  static Image& MakeImage(const char* name, Transform& parent, Vector2 position, Vector2 size) {
    return MakeElement(name, parent, position, size).Owner().AddComponent<Image>();
  }

  // One frame of the loop's UI-relevant steps; pointer events reported before it count in it.
  void Frame() {
    Time::BeginFrame(Time::kFrameDuration);
    while (Time::BeginFixedStep()) Time::EndFixedStep();
    world.RunStarts();
    world.RunUpdates();
    world.RunLateUpdates();
    world.ProcessDestroys();
    Input::BeginFrame();
    TextInput::BeginFrame();
  }

  void Press(Vector2 p) {
    Input::PointerDown(p.x, p.y);
    Frame();
  }
  void Release(Vector2 p) {
    Input::PointerUp(p.x, p.y);
    Frame();
  }
  void Tap(Vector2 p) {
    Press(p);
    Release(p);
  }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(Vector2 from, Vector2 to, int steps = 5) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
      const Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
      Input::PointerMove(p.x, p.y);
      Frame();
    }
    Release(to);
  }

  // Screen-space bounds of an element, for comparing with expected pixels.
  static Rect ScreenRect(RectTransform& rect) {
    Vector2 c[4];
    rect.GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  World world;
  EventSystem* events = nullptr;
  DrawList list;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace Engine
