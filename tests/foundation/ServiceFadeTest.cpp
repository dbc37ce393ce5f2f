/*
 * Checks the screen fade service, and at the end how tweens are paused. A fade drives the
 * overlay's alpha over the frames the harness runs, tells registered receivers when darkening
 * begins and when the screen is clear again, and calls the given callback once when it ends or is
 * interrupted. The service is static, so the fixture registers its receiver on construction and
 * takes it out on destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/FoundationTemplates.h"
#include "foundation/ServiceFade.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::LogType;

// Writes each notification into a list owned by the test, so that order and number can be
// compared. The list has to outlive the receiver.
class Receiver : public IFadeCallbackReceiver {
 public:
  explicit Receiver(std::vector<std::string>* log) : log_(log) {}
  void OnScreenBeganToGetDark() override { log_->push_back("dark"); }
  void OnScreenBecameFullyVisible() override { log_->push_back("visible"); }

 private:
  std::vector<std::string>* log_;
};

class ServiceFadeTest : public ::testing::Test {
 protected:
  ServiceFadeTest() {
    // Registered before the scene starts, so that the service can find its FadeScreen prefab.
    RegisterFoundationTemplates();
    harness.AddScene("InitScene", [] {});
    harness.Start();
    ServiceFade::AddReceiver(&receiver);
  }
  // The body runs before the members are destroyed, so the receiver leaves the static service
  // while it is still alive.
  ~ServiceFadeTest() override { ServiceFade::RemoveReceiver(&receiver); }

  // Declared before the receiver that points to it, and therefore destroyed after it.
  std::vector<std::string> log;
  Receiver receiver{&log};
  Testing::Harness harness;
};

TEST_F(ServiceFadeTest, DarkensInHalfASecondOfRealTimeEvenWhenPaused) {
  int calls = 0;
  // A scale of 0 stops scaled time, so the fade can only advance on real time.
  Engine::Time::SetTimeScale(0);
  ServiceFade::FadeScreen(1, 0.5f, [&] { ++calls; });
  EXPECT_EQ(log, std::vector<std::string>{"dark"});
  EXPECT_TRUE(ServiceFade::agent->Owner().ActiveSelf());
  // 28 frames end just short of the half second and three more pass it, so the callback must come
  // in between.
  harness.RunFrames(28);
  EXPECT_LT(ServiceFade::CurrentAlpha(), 1.0f);
  EXPECT_EQ(calls, 0);
  harness.RunFrames(3);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1.0f);
  EXPECT_EQ(calls, 1);
  Engine::Time::SetTimeScale(1);
}

TEST_F(ServiceFadeTest, NewFadeInterruptsTheRunningOneAndStartsWhereItStopped) {
  std::vector<std::string> calls;
  ServiceFade::FadeScreen(1, 0.5f, [&] { calls.push_back("first"); });
  harness.RunFrames(15);
  const float reached = ServiceFade::CurrentAlpha();
  ServiceFade::FadeScreen(0, 0.5f, [&] { calls.push_back("second"); });
  // An interrupted fade still calls its callback at once, so its caller is not left waiting.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Warning,
      "ServieFade ► The current dimming operation is interrupted to start a new one."));
  EXPECT_LT(ServiceFade::CurrentAlpha(), reached);  // the new fade's first step ran at once
  // The first fade was about half way. A new fade that started from clear would fall below this
  // bound.
  EXPECT_GT(ServiceFade::CurrentAlpha(), 0.3f);
  harness.RunFrames(40);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // A finished reveal switches the overlay object off.
  EXPECT_FALSE(ServiceFade::agent->Owner().ActiveSelf());
  EXPECT_EQ(log.back(), "visible");
}

TEST_F(ServiceFadeTest, ZeroDurationRevealsInTheSameCall) {
  ServiceFade::FadeScreen(1, 0, nullptr);
  int calls = 0;
  ServiceFade::FadeScreen(0, 0, [&] { ++calls; });
  // No frame has run, so the callback came from inside the FadeScreen call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"dark", "visible"}));
  EXPECT_FALSE(ServiceFade::agent->Owner().ActiveSelf());
}

TEST_F(ServiceFadeTest, SceneTransitionClosesToDarkAndOpensToClear) {
  int calls = 0;
  // False as the first argument closes to alpha 1; true, as below, opens to alpha 0.
  ServiceFade::SceneTransition(
      false, [&] { ++calls; }, 0);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);
  EXPECT_EQ(calls, 1);
  ServiceFade::SceneTransition(
      true, [&] { ++calls; }, 0.2f);
  harness.RunFrames(15);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"dark", "visible"}));
}

TEST_F(ServiceFadeTest, FailingCallbackAtTheEndOfAFadeIsLoggedAsTheFades) {
  ServiceFade::FadeScreen(1, 0.1f, [] { throw std::runtime_error("callback broke"); });
  harness.RunFrames(10);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1.0f);
  EXPECT_TRUE(harness.Log().Contains(LogType::Exception,
                                     "Service Fade Callback runtime_error - callback broke"));
  // The fade has to catch the failure itself; an entry with this text would mean it had escaped
  // into the routine that runs the fade.
  EXPECT_FALSE(harness.Log().ContainsSubstring(LogType::Exception, "Routine on"));
}

TEST_F(ServiceFadeTest, ReceiverDestroyedWithoutLeavingIsSkipped) {
  std::vector<std::string> gone_log;
  auto gone = std::make_unique<Receiver>(&gone_log);
  ServiceFade::AddReceiver(gone.get());
  // Destroyed while still registered. The service has to skip it both in the search and in the
  // notifications that follow.
  gone.reset();
  EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), &receiver);
  ServiceFade::RemoveReceiver(&receiver);
  EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), nullptr);
  // Added back so that the two fades below have a receiver to tell.
  ServiceFade::AddReceiver(&receiver);
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::FadeScreen(0, 0, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"dark", "visible"}));
}

TEST_F(ServiceFadeTest, LoadingDisplayFollowsShowAndHide) {
  ServiceFade::FadeScreen(1, 0, nullptr);
  Engine::Transform* loading = ServiceFade::agent->GetTransform().Find("Loading");
  // ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(loading, nullptr);
  ServiceFade::ShowLoadingUI();
  EXPECT_TRUE(loading->Owner().ActiveSelf());
  ServiceFade::HideLoadingUI();
  EXPECT_FALSE(loading->Owner().ActiveSelf());
}

// Uses its own harness instead of the fixture, which would register the templates.
TEST(ServiceFadeWithoutTemplateTest, CallsBackAtOnceAndStillNotifies) {
  Testing::Harness harness;
  harness.AddScene("InitScene", [] {});
  harness.Start();
  Engine::Resources::Reset();
  std::vector<std::string> log;
  Receiver receiver(&log);
  ServiceFade::AddReceiver(&receiver);
  int calls = 0;
  // False reports that no fade was started. The callback still runs at once, whatever the
  // duration.
  EXPECT_FALSE(ServiceFade::FadeScreen(1, 0.5f, [&] { ++calls; }));
  ServiceFade::FadeScreen(0, 0.5f, [&] { ++calls; });
  ServiceFade::FadeScreen(0.5f, 0.5f, [&] { ++calls; });
  ServiceFade::RemoveReceiver(&receiver);
  EXPECT_EQ(calls, 3);
  // Three callbacks but two notifications: target 1 reports dark, target 0 reports visible, and
  // 0.5 reports nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"dark", "visible"}));
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(LogType::Warning, ": Prefab not found to path FadeScreen"));
}

}  // namespace
}  // namespace TOLM

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/TweenInit.h"

namespace TOLM {
namespace {

TEST(TweenInitTest, PauseHoldsEveryTweenAndResumeReplaysThem) {
  Testing::Harness harness;
  harness.AddScene("InitScene", [] {});
  harness.Start();
  TweenInit::InitDefault();
  Engine::Transform& t = Engine::SceneObject::Create("mover").GetTransform();
  // Ten units in one second: the first ten frames leave the move unfinished, so there is distance
  // left to cover after the resume.
  Engine::TransformTweens::MoveX(t, 10, 1);
  harness.RunFrames(10);
  TweenInit::OnPause(true);
  const float held = t.LocalPosition().x;
  harness.RunFrames(30);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, held);
  TweenInit::OnPause(false);
  // Nothing may stay held once the pause is over.
  EXPECT_FALSE(TweenInit::paused_tweens);
  harness.RunFrames(10);
  EXPECT_GT(t.LocalPosition().x, held);
}

}  // namespace
}  // namespace TOLM
