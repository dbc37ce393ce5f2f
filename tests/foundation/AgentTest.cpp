/*
 * Exercises the one-per-type service components and the event, orientation and logging helpers
 * around them, inside a harness that runs an empty scene. The fixture tests start the runtime
 * first, act through static calls, run a frame where the effect needs one, and then read static
 * fields or the captured log. The background-save test builds its own harness because its startup
 * registration comes before Start. The gate and exception-format tests need no running runtime.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/AgentObject.h"
#include "foundation/ApplicationEventAgent.h"
#include "foundation/AwakeStatic.h"
#include "foundation/CatchedException.h"
#include "foundation/FoundationStartup.h"
#include "foundation/LogException.h"
#include "foundation/OrientationMonitor.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::LogType;

class Probe : public AgentObject<Probe> {};

class AgentTest : public ::testing::Test {
 protected:
  // The scene is registered before Start so that the runtime has something to open. Each test body
  // therefore begins with the engine already running.
  AgentTest() {
    harness.AddScene("InitScene", [] {});
    harness.Start();
  }
  Testing::Harness harness;
};

TEST_F(AgentTest, FirstAgentWinsAndALaterOneRemovesItself) {
  Probe::CheckAgent();
  Probe* first = Probe::agent;
  ASSERT_NE(first, nullptr);
  Engine::SceneObject& elsewhere = Engine::SceneObject::Create("elsewhere");
  elsewhere.AddComponent<Probe>();
  // The frame gives the removal of the second Probe time to take effect. Without it, GetComponent
  // could still find the duplicate on its object.
  harness.RunFrames(1);
  EXPECT_EQ(Probe::agent, first);
  EXPECT_EQ(elsewhere.GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(first->Owner().IsPersistent());
  EXPECT_EQ(first->Owner().Name(), "ServiceContainer");
}

TEST_F(AgentTest, TheContainerCannotBeDestroyed) {
  Probe::CheckAgent();
  // The Ref is tested as a boolean after the frame, so it shows whether the container outlived the
  // request. The refusal arrives as an error in the log and not as an exception.
  Engine::Ref<Engine::SceneObject> container = &ServiceContainer::Container();
  Probe::Destroy(container.Get());
  harness.RunFrames(1);
  EXPECT_TRUE(container);
  EXPECT_TRUE(
      harness.Log().Contains(LogType::Error, "It is impossible to destroy a service container!"));
}

TEST_F(AgentTest, MissingTemplateWarnsWithTheTypeAndPath) {
  EXPECT_FALSE(Probe::CheckAgent("Nowhere/Panel"));
  // The expected text holds the fully qualified type name, so moving Probe to another namespace
  // changes this string too.
  EXPECT_TRUE(harness.Log().Contains(LogType::Warning,
                                     "TOLM::(anonymous namespace)::Probe: Prefab not found to path "
                                     "Nowhere/Panel"));
}

TEST_F(AgentTest, ServiceCanvasIsNamedAndDrawnAboveEverySceneCanvas) {
  Engine::Transform& root = ServiceContainer::CanvasContainer();
  EXPECT_EQ(root.Owner().Name(), "ServiceCanvas");
  EXPECT_EQ(root.Parent(), &ServiceContainer::Container().GetTransform());
  const auto* canvas = root.Owner().GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortingOrder(), 32766);
  EXPECT_EQ(&ServiceContainer::CanvasContainer(), &root);  // made once
}

TEST_F(AgentTest, ApplicationEventsReachSubscribersAndQuitSavesAfterTheQuitHandlers) {
  std::vector<bool> pauses, focus;
  ApplicationEventAgent::OnPause([&](bool p) { pauses.push_back(p); });
  ApplicationEventAgent::OnFocus([&](bool f) { focus.push_back(f); });
  // Both events are posted before the single frame, and each vector must end with exactly one
  // value. A repeated delivery, or one sent to the wrong subscribers, would fail the comparison.
  harness.GetRuntime().PostApplicationPause(true);
  harness.GetRuntime().PostApplicationFocus(false);
  harness.RunFrames(1);
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(focus, std::vector<bool>{false});
  // The handler writes its key during the quit itself, and the file is read as soon as Quit
  // returns, with no further frame. The key can be in the file only if the save follows the quit
  // handlers.
  ApplicationEventAgent::OnQuit([] { Engine::PrefsStore::SetInt("set_on_quit", 7); });
  harness.GetRuntime().Quit();
  std::ifstream file(harness.DataDir() / "prefs.json");
  const std::string saved{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(saved.find("set_on_quit"), std::string::npos) << saved;
}

TEST_F(AgentTest, OrientationSubscriptionNeedsBothKindsOfRotation) {
  int changes = 0;
  // With the first two flags false the subscription is refused and `changed` stays empty. Once the
  // first flag is true the second subscription is accepted, so the final count is 1 and not 2.
  Engine::Screen::SetAllowedRotations({false, false, true, true});
  OrientationMonitor::OnOrientationChanged([&] { ++changes; });
  EXPECT_FALSE(OrientationMonitor::changed);
  Engine::Screen::SetAllowedRotations({true, false, true, true});
  OrientationMonitor::OnOrientationChanged([&] { ++changes; });
  harness.RunFrames(1);
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
  harness.RunFrames(1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
  EXPECT_TRUE(harness.Log().Contains(LogType::Error, "Changed"));
}

TEST_F(AgentTest, LastOrientationSubscriberLeavingStopsTheCheck) {
  int changes = 0;
  // The handler is kept in a variable because the same object is passed again, with false, to
  // unsubscribe.
  const SafeEvent<>::Handler handler = [&] { ++changes; };
  Engine::Screen::SetAllowedRotations({true, false, true, true});
  OrientationMonitor::OnOrientationChanged(handler);
  ASSERT_TRUE(OrientationMonitor::agent);
  EXPECT_TRUE(OrientationMonitor::agent->Enabled());
  OrientationMonitor::OnOrientationChanged(handler, false);
  EXPECT_FALSE(OrientationMonitor::changed);
  // The agent stays in existence but is switched off, so the rotation below is neither counted nor
  // logged during the two frames.
  EXPECT_FALSE(OrientationMonitor::agent->Enabled());
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
  harness.RunFrames(2);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(harness.Log().Contains(LogType::Error, "Changed"));
}

TEST(BackgroundSaveTest, GoingToTheBackgroundSavesThePrefsWithoutAnyOtherLayer) {
  Testing::Harness harness;
  harness.AddScene("InitScene", [] {});
  // This registration is the only setup besides the scene, and the test touches no agent itself,
  // so the save on pause has to come from here.
  RegisterFoundationStartup();
  harness.Start();
  harness.RunFrames(1);
  Engine::PrefsStore::SetInt("progress", 3);
  harness.GetRuntime().PostApplicationPause(true);
  harness.RunFrames(1);
  EXPECT_TRUE(std::filesystem::exists(harness.DataDir() / "prefs.json"));
  // The count after the first save is the baseline. The pref is then changed again so that a save
  // on resume would have something to write and would show up in the count.
  const int saves = Engine::PrefsStore::SaveCount();
  Engine::PrefsStore::SetInt("progress", 4);
  harness.GetRuntime().PostApplicationPause(false);
  harness.RunFrames(1);
  EXPECT_EQ(Engine::PrefsStore::SaveCount(), saves);  // coming back saves nothing
}

TEST(GateTest, ClosedGateRaisesTheShortFailure) {
  // The switch is static and outlives the test, so it is turned on again before the last check,
  // which also proves that the open gate lets the same call through.
  AwakeStatic::enabled = false;
  try {
    AwakeStatic::Done(typeid(AwakeStatic));
    FAIL();
  } catch (const AwakeStatic::SkipAwakeStatic& e) {
    EXPECT_STREQ(e.what(), "by TOLM Settings.");
  }
  AwakeStatic::enabled = true;
  EXPECT_NO_THROW(AwakeStatic::Done(typeid(AwakeStatic)));
}

TEST(LogExceptionTest, MessageAndTraceFollowTheHouseFormat) {
  // The message is the prefix, the exception type without its namespace, and the text. In the
  // trace, the bracketed location at the end of the line is cut off and a closing marker line is
  // added.
  const CatchedException e("SceneLoader", std::invalid_argument("bad scene"),
                           "at Load (at <00000000000000000000000000000000>:0)");
  EXPECT_STREQ(e.what(), "SceneLoader invalid_argument - bad scene");
  EXPECT_EQ(e.StackTrace(), "at Load\n^^^");
  Engine::LogCapture log;
  LogException(std::runtime_error("x"), "Audio ►");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "Audio ► runtime_error - x");
  // An exception logged without a trace still gets the marker, so the stack is a line break
  // followed by the marker alone.
  EXPECT_EQ(log.Entries()[0].stack, "\n^^^");
}

}  // namespace
}  // namespace TOLM
