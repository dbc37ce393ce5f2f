/*
 * Sends pointer input at screen points and checks which object is hit and which handlers run.
 * Buttons and recorders append to one shared `clicks` log, so a test can compare the exact order
 * of events. The raycast tests query EventSystem directly, while the others go through presses and
 * releases. Elements are placed relative to the canvas centre, which is screen point (640, 360).
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class EventSystemTest : public UiFixture {
 protected:
  // `root` is taken from `canvas`, so `canvas` has to stay declared before it: members are
  // initialised in order of declaration.
  EventSystemTest() : canvas(MakeCanvas()), root(*canvas.Element()) {}

  // The name of the object hit at a screen point, or "" for none.
  static std::string HitAt(Vector2 p) {
    RaycastResult hit;
    return EventSystem::RaycastAll(p, hit) ? hit.object->Name() : "";
  }

  Button& MakeButton(const char* name, Vector2 position) {
    Image& image = MakeImage(name, root, position, {100, 100});
    auto& button = image.Owner().AddComponent<Button>();
    // The lambda keeps the bare pointer, so the name must outlive the button; string literals do.
    button.onClick.Add([this, name] { clicks.push_back(name); });
    return button;
  }

  Canvas& canvas;
  RectTransform& root;
  std::vector<std::string> clicks;
};

constexpr Vector2 kCentre{640, 360};

TEST_F(EventSystemTest, TopmostGraphicWinsByCanvasOrderThenHierarchy) {
  MakeImage("Back", root, {}, {300, 300});
  MakeImage("Front", root, {}, {100, 100});
  EXPECT_EQ(HitAt(kCentre), "Front");
  // 120 lies outside the front image, which reaches 50 from the centre, but inside the back one,
  // which reaches 150.
  EXPECT_EQ(HitAt(kCentre + Vector2{120, 0}), "Back");
  EXPECT_EQ(HitAt({5, 5}), "");

  Canvas& over = MakeCanvas("Over", 32766);
  MakeImage("Service", *over.Element(), {}, {10, 10});
  MakeImage("Scene", *MakeCanvas("Scene", 5).Element(), {}, {50, 50});
  EXPECT_EQ(HitAt(kCentre), "Service");  // created first among the two, but sorted highest
  EXPECT_EQ(HitAt(kCentre + Vector2{20, 0}), "Scene");
}

TEST_F(EventSystemTest, RaycastPassesOverWhatThePointerCannotReach) {
  MakeImage("Back", root, {}, {400, 400});
  Image& ghost = MakeImage("Ghost", root, {}, {100, 100});
  ghost.raycast_target = false;
  EXPECT_EQ(HitAt(kCentre), "Back");

  RectTransform& panel = MakeElement("Panel", root, {}, {200, 200});
  MakeImage("InPanel", panel, {}, {50, 50});
  EXPECT_EQ(HitAt(kCentre), "InPanel");
  auto& group = panel.Owner().AddComponent<CanvasGroup>();
  group.blocks_raycasts = false;
  EXPECT_EQ(HitAt(kCentre), "Back");
  group.blocks_raycasts = true;
  // Unlike blocks_raycasts, transparency does not take a group out of hit testing.
  group.alpha = 0;  // invisible but still there
  EXPECT_EQ(HitAt(kCentre), "InPanel");

  panel.SetLocalScale({0, 0, 0});  // a closed dialogue
  EXPECT_EQ(HitAt(kCentre), "Back");
  panel.SetLocalScale({1, 1, 1});
  panel.Owner().SetActive(false);
  EXPECT_EQ(HitAt(kCentre), "Back");
}

TEST_F(EventSystemTest, MasksClipHitsAndRotatedElementsHitByShape) {
  RectTransform& view = MakeElement("View", root, {}, {100, 100});
  view.Owner().AddComponent<RectMask2D>();
  MakeImage("Wide", view, {}, {400, 20});
  // The image reaches 200 to either side, but the mask cuts it at 50: 40 hits and 120 does not.
  EXPECT_EQ(HitAt(kCentre + Vector2{40, 0}), "Wide");
  EXPECT_EQ(HitAt(kCentre + Vector2{120, 0}), "");

  Image& diamond = MakeImage("Diamond", root, {300, 0}, {100, 100});
  diamond.GetTransform().SetLocalEulerAngles({0, 0, 45});
  // Turned by 45°, the corners lie 50 * sqrt(2) = 70.7 from the centre, so 65 straight up is
  // inside. At (45, 45) the distances add up to 90, more than 70.7, though the unturned square
  // would contain that point.
  EXPECT_EQ(HitAt(kCentre + Vector2{300, 65}), "Diamond");  // a corner now points up
  EXPECT_EQ(HitAt(kCentre + Vector2{345, 45}), "");         // the old corner is empty
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
  MakeButton("A", {-100, 0});
  MakeButton("B", {100, 0});
  const Vector2 a = kCentre + Vector2{-100, 0}, b = kCentre + Vector2{100, 0};

  // Neither button may click: A saw just the press and B just the release.
  Press(a);
  Release(b);
  EXPECT_TRUE(clicks.empty());
  Press(a);
  Release({5, 5});
  EXPECT_TRUE(clicks.empty());
  Tap(a);
  Tap(b);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

// `log` starts out null and is used without a check, so it must be set before the first pointer
// event.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData&) override { log->push_back("down " + Owner().Name()); }
  void OnPointerUp(const PointerEventData&) override { log->push_back("up " + Owner().Name()); }
};

TEST_F(EventSystemTest, HandlersAreFoundOnParentsAndUpGoesToThePressedElement) {
  RectTransform& panel = MakeElement("Panel", root, {}, {300, 300});
  panel.Owner().AddComponent<Recorder>().log = &clicks;
  MakeImage("Icon", panel, {}, {50, 50});
  // The icon has no handler, so the press goes up to the panel. The release happens far outside,
  // yet the panel still gets it because it took the press.
  Press(kCentre);
  Release({5, 5});
  EXPECT_EQ(clicks, (std::vector<std::string>{"down Panel", "up Panel"}));
}

TEST_F(EventSystemTest, NoEventsWhileSwitchedOffOrCapturedByTheOverlay) {
  MakeButton("A", {});
  events->SetEnabled(false);
  Tap(kCentre);
  EXPECT_TRUE(clicks.empty());
  events->SetEnabled(true);

  // The overlay takes the pointer after the press was reported in the same frame.
  Input::PointerDown(kCentre.x, kCentre.y);
  // The capture must begin after the press is reported and before the frame handles it. The
  // release arrives with the capture lifted, but without an accepted press it makes no click.
  Input::SetPointerCapturedByOverlay(true);
  Frame();
  Input::SetPointerCapturedByOverlay(false);
  Release(kCentre);
  EXPECT_TRUE(clicks.empty());

  Tap(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(EventSystemTest, DisabledButtonsDoNotClickAndShowTheirState) {
  Button& button = MakeButton("A", {});
  button.SetInteractable(false);
  Tap(kCentre);
  // The button's own flag is restored first, so the second tap is blocked by the group alone.
  button.SetInteractable(true);
  auto& group = button.Owner().AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(kCentre);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(button.target_graphic->Tint(), button.colors.disabled);

  group.interactable = true;
  Press(kCentre);
  EXPECT_EQ(button.target_graphic->Tint(), button.colors.pressed);
  Release(kCentre);
  EXPECT_EQ(button.target_graphic->Tint(), button.colors.normal);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(EventSystemTest, PressSelectsTheSelectableUnderThePointer) {
  Button& button = MakeButton("A", {});
  MakeImage("Plain", root, {300, 0}, {50, 50});
  Tap(kCentre);
  EXPECT_EQ(events->SelectedObject(), &button.Owner());
  // The plain image has nothing selectable on it, so pressing it clears the selection.
  Tap(kCentre + Vector2{300, 0});
  EXPECT_EQ(events->SelectedObject(), nullptr);
}

}  // namespace
}  // namespace Engine
