/*
 * Checks the helpers that turn device facts into values the game uses: pixel density, system
 * version, the world edges of the camera view, pivot changes and resolution text. No real device
 * is involved. The harness supplies the platform and screen size, while the screen, system
 * information and fake Java bridge return what a test has set, so those values are put in place
 * before the call under test. The camera figures follow from the 1280 x 720 screen set in the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GetScreen.h"
#include "foundation/NativeUtils.h"
#include "foundation/RectUtils.h"
#include "foundation/ScreenResolution.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::LogType;
using Engine::RuntimePlatform;
using Engine::Vector2;
using Engine::Vector3;

class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() {
    harness.AddScene("InitScene", [] {});
    harness.Start();
    harness.SetScreenSize(1280, 720);
  }

  static Engine::Camera& AddCamera(const char* name, bool is_main, Vector3 at = {}) {
    auto& camera = Engine::SceneObject::Create(name).AddComponent<Engine::Camera>();
    camera.is_main = is_main;
    camera.GetTransform().SetPosition(at);
    return camera;
  }

  Testing::Harness harness;
};

TEST_F(DeviceTest, DpToPixelsUsesThePluginOnAndroidAndTheDpiElsewhere) {
  Engine::Screen::SetDpi(320);
  // Android defines one dp as one pixel at 160 dpi, so 10 dp at 320 dpi are 10 * 320 / 160 = 20
  // pixels.
  EXPECT_FLOAT_EQ(NativeUtils::ConvertDpToPixel(10), 20);

  harness.SetPlatform(RuntimePlatform::Android);
  Engine::FakeJavaBridge& java = Engine::JavaBridge::InstallDefault();
  // Without a prepared result the bridge throws. The exception has to reach the caller, with no
  // quiet return to the dpi formula.
  EXPECT_THROW(NativeUtils::ConvertDpToPixel(10), Engine::JavaException) << "plug-in missing";
  java.SetResult(NativeUtils::kUtilityClass, "convertDpToPixel", 27.5f);
  EXPECT_FLOAT_EQ(NativeUtils::ConvertDpToPixel(10), 27.5f);
  const auto calls = java.CallsTo(NativeUtils::kUtilityClass, "convertDpToPixel");
  // The call that threw is recorded as well, so there are two, and the last one shows that the dp
  // value is passed on unconverted.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.back().args, (std::vector<Engine::JavaValue>{10.0f}));
}

TEST_F(DeviceTest, SystemVersionIsTheApiLevelOnAndroid) {
  harness.SetPlatform(RuntimePlatform::Android);
  // The dollar sign is Java's way of naming a nested class at run time. The integer level comes
  // back as a float, and a platform without a known version gives -1.
  Engine::JavaBridge::InstallDefault().SetResult("android.os.Build$VERSION", "SDK_INT",
                                                 std::int32_t{33});
  EXPECT_FLOAT_EQ(NativeUtils::GetSystemVersion(), 33);
  harness.SetPlatform(RuntimePlatform::LinuxPlayer);
  EXPECT_FLOAT_EQ(NativeUtils::GetSystemVersion(), -1);
}

TEST_F(DeviceTest, SystemVersionOnIosIsMajorDotMinor) {
  harness.SetPlatform(RuntimePlatform::IPhonePlayer);
  // Only the first two non-empty pieces between dots count: "16.4.1" gives 16.4, a lone "17" stays
  // 17, and "..15..2.9" skips its empty pieces and gives 15.2.
  const std::pair<const char*, float> readable[] = {
      {"16.4.1", 16.4f}, {"17", 17}, {"..15..2.9", 15.2f}};
  for (const auto& [text, version] : readable) {
    Engine::SystemInfo::SetOperatingSystemVersion(text);
    EXPECT_FLOAT_EQ(NativeUtils::GetSystemVersion(), version) << text;
  }
  EXPECT_EQ(harness.Log().Count(LogType::Exception), 0u);
  for (const char* text : {"", "beta.1"}) {
    // Clearing on each pass keeps the entry of one text from satisfying the check for the next.
    harness.Log().Clear();
    Engine::SystemInfo::SetOperatingSystemVersion(text);
    EXPECT_FLOAT_EQ(NativeUtils::GetSystemVersion(), -1) << text;
    EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "iOS.Device.systemVersion: "))
        << text;
  }
}

TEST_F(DeviceTest, FindCameraPrefersTheMainThenTheNamedThenAny) {
  // Without a camera the search returns null, but the edge functions have no value to give and
  // throw.
  EXPECT_EQ(GetScreen::FindCamera(), nullptr);
  EXPECT_THROW(GetScreen::left(), std::runtime_error);
  // Cameras are added in rising priority and the earlier ones stay in the scene, so each new
  // result has to beat them. The last step shows that the main flag outranks the name "Main
  // Camera".
  Engine::Camera& any = AddCamera("Side", false);
  EXPECT_EQ(GetScreen::FindCamera(), &any);
  Engine::Camera& named = AddCamera("Main Camera", false);
  EXPECT_EQ(GetScreen::FindCamera(), &named);
  Engine::Camera& main = AddCamera("Gameplay", true);
  EXPECT_EQ(GetScreen::FindCamera(), &main);
}

TEST_F(DeviceTest, ScreenEdgesAreTheCamerasViewInWorldUnits) {
  Engine::Camera& camera = AddCamera("Main Camera", true, {2, 1, -10});
  camera.orthographic_size = 5;
  // The orthographic size is half the view height, and the width follows from the aspect ratio: 5
  // * 1280 / 720 is about 8.89. Around the camera at (2, 1), x runs from about -6.89 to 10.89 and
  // y from -4 to 6.
  const float half_width = 5 * 1280.0f / 720.0f;
  EXPECT_FLOAT_EQ(GetScreen::left(), 2 - half_width);
  EXPECT_FLOAT_EQ(GetScreen::right(), 2 + half_width);
  EXPECT_FLOAT_EQ(GetScreen::bottom(), -4);
  EXPECT_FLOAT_EQ(GetScreen::top(), 6);
  EXPECT_FLOAT_EQ(GetScreen::width(), 2 * half_width);
  EXPECT_FLOAT_EQ(GetScreen::height(), 10);
  // The corner points keep the camera's own z of -10, not the z of the scene plane.
  EXPECT_EQ(GetScreen::MinWorld(camera), (Vector3{2 - half_width, -4, -10}));
  EXPECT_EQ(GetScreen::MaxWorld(camera), (Vector3{2 + half_width, 6, -10}));
  // The third component is the distance from the camera, and the pixel is the top right corner, so
  // x and y must equal the right and top edges.
  const Vector3 world = GetScreen::ScreenToWorldPoint({1280, 720, 10});
  EXPECT_FLOAT_EQ(world.x, 2 + half_width);
  EXPECT_FLOAT_EQ(world.y, 6);
  const Vector3 screen = GetScreen::WorldToScreenPoint({2, 1, 0});
  EXPECT_FLOAT_EQ(screen.x, 640);
  EXPECT_FLOAT_EQ(screen.y, 360);
}

TEST_F(DeviceTest, CenterPivotLeavesTheElementWhereItWas) {
  struct Case {
    Vector2 anchor_min, anchor_max, pivot, size_delta;
    float scale;
  };
  // The second case is scaled to show that the correction allows for scale: moving the pivot from
  // (1, 0.25) to the centre of a 200 x 80 element is (-100, 20) locally and (-200, 40) once
  // doubled. The third has stretched anchors, where the size is relative to the parent: 400 - 40
  // by 300 - 20, or 360 x 280.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {200, 80}, 1},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.25f}, {200, 80}, 2},
      {{0, 0}, {1, 1}, {0, 0}, {-40, -20}, 1},
  };
  // The cast is valid because CreateWith builds the object with a RectTransform as its transform.
  auto& parent = static_cast<Engine::RectTransform&>(
      Engine::SceneObject::CreateWith<Engine::RectTransform>("Parent").GetTransform());
  parent.SetSizeDelta({400, 300});
  for (const Case& c : cases) {
    auto& rect = static_cast<Engine::RectTransform&>(
        Engine::SceneObject::CreateWith<Engine::RectTransform>("Element", &parent).GetTransform());
    rect.SetAnchors(c.anchor_min, c.anchor_max);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.size_delta);
    rect.SetLocalScale({c.scale, c.scale, 1});
    rect.SetAnchoredPosition({30, -10});
    // World corners are compared because the anchored position itself has to change when the pivot
    // moves. Only the corners show that the element stayed in place.
    Vector2 before[4];
    rect.GetWorldCorners(before);
    RectUtils::CenterPivot(rect);
    Vector2 after[4];
    rect.GetWorldCorners(after);
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << "pivot " << c.pivot.x << "," << c.pivot.y;
      EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << "pivot " << c.pivot.x << "," << c.pivot.y;
    }
  }
}

TEST(RectUtilsTest, MultiplyV2IsTheComponentWiseProduct) {
  const Vector2 vectors[] = {{2, 3}, {0.5f, -1}, {4, 2}};
  EXPECT_EQ(RectUtils::MultiplyV2(vectors), (Vector2{4, -6}));
  // An empty list gives (1, 1), the neutral value of a product, so multiplying by the result
  // changes nothing.
  EXPECT_EQ(RectUtils::MultiplyV2({}), (Vector2{1, 1}));
}

TEST(ScreenResolutionTest, TextIsTheScaledSizeInTheOrientation) {
  const ScreenResolution resolution{1104, 621, 2};
  // Each side is multiplied by the scale, 1104 * 2 = 2208 and 621 * 2 = 1242. Passing false swaps
  // the two.
  EXPECT_EQ(resolution.ToString(true), "(2208x1242)");
  EXPECT_EQ(resolution.ToString(false), "(1242x2208)");
}

TEST(ScreenResolutionTest, ADeviceBuildHasOneResolutionThatCannotBeChanged) {
  // The request for index 3 is ignored without an exception, and the index stays 0.
  ScreenResolution::SetScreenResolution(3);
  EXPECT_EQ(ScreenResolution::GetResolutionIndex(), 0);
}

}  // namespace
}  // namespace TOLM
