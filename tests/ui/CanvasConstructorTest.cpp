/*
 * Builds canvases, layout rows, text, scroll views, buttons and toggles with the constructor's
 * helpers, then reads their components back or clicks them through the event system. The element
 * tests hang their children under the root that Window() returns, which sits at the screen's
 * centre where the fixture's Click() lands. A frame is run after building and before a raycast or
 * click, so that the new elements are in place when the pointer arrives.
 */
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/CanvasConstructor.h"

namespace TOLM {
namespace {

using CC = CanvasConstructor;

class CanvasConstructorTest : public UiKitFixture {
 protected:
  // A window filling a 400×300 element at the screen's centre.
  Engine::RectTransform& Window() {
    auto& holder = static_cast<Engine::RectTransform&>(MakeElement("Holder").GetTransform());
    holder.SetSizeDelta({400, 300});
    // A second call would destroy the previous builder, so a test keeps to one window.
    window = std::make_unique<CC>("Window", holder);
    return window->baseTran();
  }
  // Held by the fixture so that the builder lives on after Window() returns a reference to its
  // root.
  std::unique_ptr<CC> window;
};

TEST_F(CanvasConstructorTest, ACanvasScalesWithTheScreenAndTheServiceOrderDrawsOnTop) {
  Engine::RectTransform& top =
      CC::CreateCanvas("Top", Engine::Canvas::RenderMode::ScreenSpaceOverlay, 32766);
  const auto* scaler = top.Owner().GetComponent<Engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->screen_match_mode, Engine::CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_NE(top.Owner().GetComponent<Engine::GraphicRaycaster>(), nullptr);
  CC::AddButton(top, "Over", {}).Owner().GetComponent<Engine::Image>();
  // The button is the canvas's first child; it gets a size here so that it covers the screen's
  // centre.
  auto& over = static_cast<Engine::RectTransform&>(top.GetChild(0)->Owner().GetTransform());
  over.SetSizeDelta({100, 100});
  // Created after the button, so creation order cannot explain the button winning the raycast; the
  // canvas's sort order has to.
  MakeElement("Under");
  harness.RunFrames(1);
  Engine::RaycastResult hit;
  ASSERT_TRUE(Engine::EventSystem::RaycastAll(kCentre, hit));
  EXPECT_EQ(hit.object->Name(), "Text") << "the button's label, on the top canvas";
}

TEST_F(CanvasConstructorTest, ElementsAreNamedPlacedAndBuiltAsListed) {
  Engine::RectTransform& root = Window();
  EXPECT_EQ(root.Owner().Name(), "Window");
  EXPECT_EQ(root.Size(), (Engine::Vector2{400, 300})) << "the root fills its parent";
  Engine::RectTransform* placed = nullptr;
  // The values all differ, so a swapped argument shows up: the first four are anchor min (0.1,
  // 0.2) and max (0.3, 0.4), the next four position (5, 6) and size (7, 8), and the last two the
  // pivot (0, 1).
  CC::AddObject("Box", root, placed, {0.1f, 0.2f, 0.3f, 0.4f}, {5, 6, 7, 8}, 0, 1);
  EXPECT_EQ(placed->AnchorMin(), (Engine::Vector2{0.1f, 0.2f}));
  EXPECT_EQ(placed->AnchorMax(), (Engine::Vector2{0.3f, 0.4f}));
  EXPECT_EQ(placed->AnchoredPosition(), (Engine::Vector2{5, 6}));
  EXPECT_EQ(placed->SizeDelta(), (Engine::Vector2{7, 8}));
  EXPECT_EQ(placed->Pivot(), (Engine::Vector2{0, 1}));
  // Both row kinds must share one spacing and padding, so they go through the same checks;
  // pointers are used because an initializer list cannot hold references.
  for (Engine::RectTransform* row : {&CC::AddVertical(root), &CC::AddHorizontal(root)}) {
    const auto* group = row->Owner().GetComponent<Engine::LayoutGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->spacing, 7);
    EXPECT_EQ(group->padding.left, 3);
    EXPECT_EQ(group->padding.bottom, 3);
  }
  Engine::Text& text = CC::AddText(root, Engine::Vector2{0, 1}, Engine::Vector2{1, 1}, 40);
  EXPECT_EQ(text.Owner().Name(), "Text");
  EXPECT_TRUE(text.BestFit());
  EXPECT_EQ(text.color, Engine::Color::Black());
  EXPECT_EQ(text.Alignment(), Engine::TextAnchor::MiddleCenter);
  // The last argument of AddText ends up as the height part of the size delta.
  EXPECT_EQ(static_cast<Engine::RectTransform&>(text.GetTransform()).SizeDelta().y, 40);
  Engine::RectTransform* view = nullptr;
  // Two elements come out of one call: the content is returned, while the clipping and scrolling
  // parent arrives through the pointer argument.
  Engine::RectTransform& content = CC::AddRectView(root, 900, view);
  EXPECT_EQ(view->Owner().Name(), "RectView");
  EXPECT_NE(view->Owner().GetComponent<Engine::RectMask2D>(), nullptr);
  const auto* scroll = view->Owner().GetComponent<Engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->vertical);
  EXPECT_FALSE(scroll->horizontal);
  // The scroll view moves whatever its content reference names, so it must be the very element the
  // caller fills.
  EXPECT_EQ(scroll->content.Get(), &content);
  EXPECT_EQ(content.Owner().Name(), "Content");
  // A size delta is added to the span between the anchors, so 0 leaves the width to the anchors
  // and 900 is the height asked for.
  EXPECT_EQ(content.SizeDelta(), (Engine::Vector2{0, 900}));
  EXPECT_EQ(content.AnchorMin(), (Engine::Vector2{0, 1}));
  Engine::InputField& field = CC::AddInputField(root);
  EXPECT_EQ(field.Owner().Name(), "InputField");
  ASSERT_TRUE(field.text_component);
  // With rich text off, markup typed by the player stays visible as plain characters.
  EXPECT_FALSE(field.text_component->RichTextEnabled());
}

TEST_F(CanvasConstructorTest, AButtonClicksAndAToggleShowsItsStateAndReportsOnlyChanges) {
  Engine::RectTransform& root = Window();
  int clicks = 0;
  Engine::Button& button = CC::AddButton(root, "Go", [&] { ++clicks; });
  // A click goes to the screen's centre, so the button needs an area there to be hit.
  static_cast<Engine::RectTransform&>(button.GetTransform()).SetSizeDelta({100, 100});
  EXPECT_EQ(button.GetComponent<Engine::Image>()->color, CC::BUTTON_COLOR);
  harness.RunFrames(1);
  Click();
  harness.RunFrames(2);
  EXPECT_EQ(clicks, 1);
  // The toggle below takes the same place, so the button is switched off to keep it out of the
  // next click's way.
  button.Owner().SetActive(false);

  // Collects each report in order, so a repeated or needless callback would show up as an extra
  // entry.
  std::vector<bool> changes;
  Engine::Toggle& toggle =
      CC::AddToggle(root, "Sound", true, [&](ChangeToggle&, bool on) { changes.push_back(on); });
  static_cast<Engine::RectTransform&>(toggle.GetTransform()).SetSizeDelta({100, 100});
  auto* display = toggle.GetComponent<ChangeToggle>();
  ASSERT_NE(display, nullptr);
  Engine::Image& flag = *display->background;
  EXPECT_EQ(flag.Owner().Name(), "Flag");
  EXPECT_EQ(flag.color, ChangeToggle::ON_COLOR);
  // The flag's right edge stands at the middle of the toggle: on a width of 100 it ends at 50.
  // After switching off, its left edge starts there instead.
  EXPECT_EQ(flag.Element()->AnchorMax(), (Engine::Vector2{0.5f, 1})) << "on: the left half";
  // Building the toggle with an initial value of true is not a change and must not call the
  // handler.
  EXPECT_TRUE(changes.empty());
  harness.RunFrames(1);
  Click();
  harness.RunFrames(2);
  EXPECT_FALSE(toggle.IsOn());
  // Exactly one entry: the click turned the toggle from on to off and was reported once.
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_EQ(flag.color, ChangeToggle::OFF_COLOR);
  EXPECT_EQ(flag.Element()->AnchorMin(), (Engine::Vector2{0.5f, 0})) << "off: the right half";
}

}  // namespace
}  // namespace TOLM
