/*
 * Tests the smaller placement and scene components: alignment to the camera's edges, aspect-ratio
 * framing, the quality menu, the canvas blocker, ordered objects, rotation and timed removal. The
 * placement tests compute their expected values from an orthographic camera, whose half-height is
 * its size and whose half-width is that times the aspect. Components that read their fields on
 * being enabled are set up on an inactive object first. Settings held statically, such as quality
 * level and pause, are put back at the end of the test that changes them.
 */
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "foundation/OrderedViewsManager.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/Alignment.h"
#include "ui/CanvasBlocker.h"
#include "ui/DestroyWithDelay.h"
#include "ui/EndlessRotation.h"
#include "ui/ObsoletedObjectMarker.h"
#include "ui/OrderedSceneObject.h"
#include "ui/PauseManager.h"
#include "ui/QualitySettingsMenu.h"
#include "ui/SmartAspectRatio.h"

namespace TOLM {
namespace {

using Engine::Vector3;
using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

class LayoutComponentsTest : public UiKitFixture {
 protected:
  // An orthographic camera of size 5 looking at (2, 1) on the fixture's 16:9 screen.
  Engine::Camera& MakeCamera() {
    Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
    object.GetTransform().SetLocalPosition({2, 1, -10});
    return object.AddComponent<Engine::Camera>();
  }
};

TEST_F(LayoutComponentsTest, AlignmentPlacesAgainstEachEdgeAndTheCentreAndInvertsItself) {
  const Engine::Camera& camera = MakeCamera();
  // Half the view's width, about 8.889. Around the camera at (2, 1) the view runs from -6.889 to
  // 10.889 across and from -4 to 6 up.
  const float half = 5.0f * 16 / 9;
  // Edge and centre modes add the offset in world units: right with -1 gives 10.889 - 1 = 9.889.
  // Relative modes scale it by the half extents: 0.5 gives 2 + 4.444 = 6.444, and -1 gives 1 - 5 =
  // -4. With none the coordinate stays and the offset is ignored.
  const struct {
    const char* name;
    H h;
    V v;
    float x_offset, y_offset;
    Vector3 expected;
  } cases[] = {
      {"right inside by one", H::right, V::none, -1, 0, {2 + half - 1, 7, 3}},
      {"left, top", H::left, V::top, 0.5f, -0.5f, {2 - half + 0.5f, 5.5f, 3}},
      {"centre, bottom", H::center, V::bottom, 1, 2, {3, -2, 3}},
      {"relative halfway", H::centerRelative, V::centerRelative, 0.5f, -1, {2 + half / 2, -4, 3}},
      {"none keeps", H::none, V::none, 9, 9, {4, 7, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 at =
        Alignment::CalculatePosition({4, 7, 3}, camera, c.h, c.v, c.x_offset, c.y_offset);
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_EQ(at.z, 3);
    // An ignored offset of 9 cannot be worked back from the position. The first case can stay,
    // because its unused y offset is 0.
    if (c.h == H::none) continue;
    const Engine::Vector2 back = Alignment::CalculateOffsetForPosition(at, camera, c.h, c.v);
    EXPECT_NEAR(back.x, c.x_offset, 1e-4f);
    EXPECT_NEAR(back.y, c.y_offset, 1e-4f);
  }
}

TEST_F(LayoutComponentsTest, AlignmentSetAfterCreationPlacesOnTheFirstFrameAndGoesRelative) {
  MakeCamera();
  Engine::SceneObject& object = Engine::SceneObject::Create("Prop");
  auto& alignment = object.AddComponent<Alignment>();
  // The fields are filled in after AddComponent, so placement has to wait for the first frame to
  // see them.
  alignment.apply_on_creation = false;
  alignment.hAlign = H::left;
  alignment.xOffset = 1;
  harness.RunFrames(1);
  EXPECT_NEAR(object.GetTransform().Position().x, 2 - 5.0f * 16 / 9 + 1, 1e-4f);
  alignment.GetRelativePosition();
  EXPECT_EQ(alignment.hAlign, H::centerRelative);
  // The distance from the camera in half-widths: -5.889 lies 7.889 left of 2, and -7.889 / 8.889
  // is about -0.8875.
  EXPECT_NEAR(alignment.xOffset, -1 + 1 / (5.0f * 16 / 9), 1e-4f);
  EXPECT_NEAR(alignment.yOffset, -0.2f, 1e-4f) << "y 0 is a fifth of the half-height below";
  // Applying the converted offsets must give the same place, which shows that the change of mode
  // loses nothing.
  alignment.SetAlignment();
  EXPECT_NEAR(object.GetTransform().Position().x, 2 - 5.0f * 16 / 9 + 1, 1e-4f) << "stays put";
}

TEST_F(LayoutComponentsTest, TheAspectTableChoosesTheFirstEntryNotWiderThanTheScreen) {
  SmartAspectRatio table;
  // The ratios cover exact matches, such as 2340x1080 for 13:6 and 1920x1200 for 16:10, and
  // screens without an entry. Portrait 720x1280 does get the 16:9 entry, while landscape 1280x720
  // needs no change.
  const struct {
    int width, height;
    int x, y;  // 0 when nothing changes
  } cases[] = {{1280, 720, 0, 0},   {2340, 1080, 13, 6}, {1024, 768, 4, 3}, {1920, 1200, 16, 10},
               {2160, 1080, 18, 9}, {1000, 1000, 0, 0},  {720, 1280, 16, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const SmartAspectRatio::Aspect* entry = table.EntryFor(c.width, c.height);
    if (c.x == 0) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->x, c.x);
    EXPECT_EQ(entry->y, c.y);
  }
  // Type 1 divides the default half-width by the midpoint of the two aspects: 4/3 plus half the
  // gap of 4/9 is 1.556, and 8.889 / 1.556 is about 5.714. Type 2 divides by the screen's own
  // aspect: 8.889 / 1.333 is about 6.667.
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 4.0f / 3, 1, 16.0f / 9),
                  5.0f * 16 / 9 / (2.0f / 9 + 4.0f / 3));
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 4.0f / 3, 2, 16.0f / 9),
                  5.0f * 16 / 9 / (4.0f / 3))
      << "type 2 keeps the default horizontal extent";
}

TEST_F(LayoutComponentsTest, ASquareScreenIsFramedAsLandscapeWhenTheTableHasAnEntryForIt) {
  harness.SetScreenSize(1000, 1000);
  Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
  auto& camera = object.AddComponent<Engine::Camera>();
  // Keeps the component from acting before the extra table entry is in; without that entry a
  // square screen changes nothing.
  object.SetActive(false);
  object.AddComponent<SmartAspectRatio>().aspects.push_back({1, 1, 2});
  object.SetActive(true);
  // At aspect 1 the half-height equals the half-width, so the size must grow from 5 to about
  // 8.889. Type 1 would stop at 6.4.
  EXPECT_NEAR(camera.orthographic_size, 5.0f * 16 / 9, 1e-4f) << "as wide as at 16:9";
  harness.RunFrames(1);
  EXPECT_EQ(object.GetComponent<SmartAspectRatio>(), nullptr) << "it removes itself";
}

TEST_F(LayoutComponentsTest, TheQualityMenuStepsWithinTheLevelsStoresAndAppliesOnClose) {
  Engine::QualitySettings::SetNames({"Low", "Medium", "High"});
  Engine::QualitySettings::SetLevel(0);
  // The stored level differs from the engine's current 0, so the check after enabling proves that
  // it was read and applied.
  Engine::PrefsStore::SetInt(QualitySettingsMenu::PREFS_KEY, 1);
  Engine::SceneObject& object = MakeElement("Quality");
  // The menu reads its label, fill and buttons when it is enabled, so these are assigned first.
  object.SetActive(false);
  auto& menu = object.AddComponent<QualitySettingsMenu>();
  Engine::Text& name = MakeElement("Name").AddComponent<Engine::Text>();
  menu.levelName = &name;
  menu.fillProgress = static_cast<Engine::RectTransform*>(&MakeElement("Fill").GetTransform());
  auto& up = MakeElement("Up").AddComponent<PointerClickHandler>();
  auto& down = MakeElement("Down").AddComponent<PointerClickHandler>();
  menu.increaseLevel = &up;
  menu.decreaseLevel = &down;
  object.SetActive(true);
  EXPECT_EQ(Engine::QualitySettings::Level(), 1) << "the stored level is applied";
  EXPECT_EQ(name.GetText(), "Medium");
  // The fill is the level divided by the highest one: level 1 of 0 to 2 gives 0.5.
  EXPECT_FLOAT_EQ(menu.fillProgress->AnchorMax().x, 0.5f);
  const Engine::PointerEventData pointer;
  // More steps than there are levels: from 1 the first click reaches 0 and the other two must stay
  // there.
  for (int i = 0; i < 3; ++i) down.Click(pointer);
  EXPECT_EQ(menu.TargetLevel(), 0);
  EXPECT_FLOAT_EQ(menu.fillProgress->AnchorMax().x, 0) << "empty at level 0";
  for (int i = 0; i < 4; ++i) up.Click(pointer);
  EXPECT_EQ(menu.TargetLevel(), 2);
  // The choice is stored while the menu is still open, before the engine takes it over.
  EXPECT_EQ(Engine::PrefsStore::GetInt(QualitySettingsMenu::PREFS_KEY), 2);
  EXPECT_EQ(Engine::QualitySettings::Level(), 1) << "the engine switches only on close";
  object.SetActive(false);
  EXPECT_EQ(Engine::QualitySettings::Level(), 2);
  // Names and level are global to the engine and would carry over into other tests.
  Engine::QualitySettings::Reset();
}

TEST_F(LayoutComponentsTest, TheCanvasBlockerReportsLockAndUnlockAndItsTaps) {
  std::vector<bool> locks;
  int taps = 0;
  // Bind takes an object and a member function, so this struct passes the calls on to the test's
  // local variables.
  struct Listener {
    std::vector<bool>* locks;
    int* taps;
    void Locked(bool locked) { locks->push_back(locked); }
    void Tapped() { ++*taps; }
  } listener{&locks, &taps};
  CanvasBlocker::OnCanvasLocked(SafeEvent<bool>::Handler::Bind(&listener, &Listener::Locked));
  CanvasBlocker::OnClick(SafeEvent<>::Handler::Bind(&listener, &Listener::Tapped));
  Engine::SceneObject& blocker = MakeElement("Blocker");
  blocker.AddComponent<CanvasBlocker>();
  harness.RunFrames(1);
  Click();
  harness.RunFrames(2);
  // Disabling the blocker counts as unlocking and adds the false to the list.
  blocker.SetActive(false);
  EXPECT_EQ(locks, (std::vector<bool>{true, false}));
  EXPECT_EQ(taps, 1);
}

TEST_F(LayoutComponentsTest,
       AnOrderedSceneObjectIsHiddenUnderAHigherViewAndThenOnlyTheViewsSwitchIt) {
  Engine::SceneObject& object = MakeElement("Ordered");
  auto& ordered = object.AddComponent<OrderedSceneObject>();
  int shown = 0, hidden = 0;
  ordered.OnShown.Add([&] { ++shown; });
  ordered.OnHide.Add([&] { ++hidden; });
  // Adding the component to an active object registers it at once, without a frame.
  ASSERT_NE(OrderedViewsManager::Last(), nullptr);
  EXPECT_EQ(OrderedViewsManager::Last()->value, &ordered);
  Engine::SceneObject& cover_object = MakeElement("Cover");
  auto& cover = cover_object.AddComponent<OrderedSceneObject>();
  // Both views have the same default order, and the one added later ranks above.
  EXPECT_FALSE(object.ActiveSelf()) << "hidden under the newer view";
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(ordered.IgnoreNext());
  object.SetActive(true);  // by hand: no longer its own business
  EXPECT_EQ(OrderedViewsManager::Nodes().size(), 2u);
  // Immediate destruction takes the cover off the list now, so the view below can be checked
  // without running a frame.
  Engine::Object::DestroyImmediate(&cover_object);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_GE(shown, 1);
  EXPECT_EQ(OrderedViewsManager::Nodes().size(), 1u);
  (void)cover;
  Engine::Object::DestroyImmediate(&object);
  EXPECT_TRUE(OrderedViewsManager::Nodes().empty());
}

TEST_F(LayoutComponentsTest, EndlessRotationTurnsByItsSpeedEachFrameButNotWhilePaused) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Spinner");
  auto& spinner = object.AddComponent<EndlessRotation>();
  // The speed is in degrees per frame: 10 frames at 3 make 30.
  spinner.set_speed({0, 0, 3});
  harness.RunFrames(10);
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 30, 1e-3f);
  PauseManager::SetPause(true);
  harness.RunFrames(10);
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 30, 1e-3f);
  // The paused frames added nothing, so ten more with the pause ignored go on from 30 to 60.
  spinner.ignore_pause = true;
  harness.RunFrames(10);
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 60, 1e-3f);
  PauseManager::SetPause(false);
}

TEST_F(LayoutComponentsTest, DelayedDestructionAndTheObsoleteMarker) {
  Engine::SceneObject& doomed = Engine::SceneObject::Create("Doomed");
  doomed.AddComponent<DestroyWithDelay>().seconds = 0.5f;
  // The reference turns false once its object is destroyed, so it can be asked where a plain one
  // would dangle.
  const Engine::Ref<Engine::SceneObject> held(doomed);
  Engine::SceneObject& old = Engine::SceneObject::Create("OldSign");
  old.AddComponent<ObsoletedObjectMarker>().comment = "use the new sign";
  harness.RunFrames(20);
  // Twenty frames are a third of a second, short of the 0.5 asked for; after forty the delay of 30
  // frames has passed.
  EXPECT_TRUE(held);
  // The marker switches off its own object and logs an error naming the object, the scene and the
  // comment.
  EXPECT_FALSE(old.ActiveSelf());
  EXPECT_TRUE(Logged(Engine::LogType::Error, "Game object OldSign on scene " +
                                                 harness.ActiveSceneName() +
                                                 " are obsoleted: use the new sign"));
  harness.RunFrames(20);
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace TOLM
