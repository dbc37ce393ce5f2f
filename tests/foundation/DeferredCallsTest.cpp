/*
 * Drives the next-frame queue, delayed and repeating calls, the routine runner and smooth moves by
 * running an exact number of frames and counting what their callbacks did. Work is registered
 * first and runs inside RunFrames on the main thread. A harness frame advances time by 1/60
 * second, so 30 frames make half a second and the expected counts follow from that. The time scale
 * is global, so tests that set it to 0 put it back to 1.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/time/Time.h"
#include "foundation/ArgumentError.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/DoSmoothInstruction.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::LogType;

class DeferredCallsTest : public ::testing::Test {
 protected:
  DeferredCallsTest() {
    harness.AddScene("InitScene", [] {});
    harness.AddScene("Other", [] {});
    harness.Start();
    // Creates the queue's agent on the main thread before a test adds calls, which matters most
    // where worker threads do the adding.
    NextFrameCall::CheckAgent();
  }
  Testing::Harness harness;
};

TEST_F(DeferredCallsTest, CallsFromEightThreadsRunOnceEachOnTheMainThread) {
  constexpr int kThreads = 8, kCalls = 500;
  // Each call owns the slot t * kCalls + i, so call 5 of thread 2 writes slot 1005, and a lost or
  // repeated call shows as 0 or 2. Plain ints are enough because the increments are meant to
  // happen on the main thread alone.
  std::vector<int> runs(kThreads * kCalls, 0);
  std::atomic<int> off_main{0};
  const auto main_id = std::this_thread::get_id();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kCalls; ++i)
        NextFrameCall::Add([&, slot = t * kCalls + i] {
          if (std::this_thread::get_id() != main_id) ++off_main;
          ++runs[static_cast<std::size_t>(slot)];
        });
    });
  // All threads are joined first, so the 4000 calls are queued before the frame that has to run
  // them all.
  for (auto& thread : threads) thread.join();
  harness.RunFrames(1);
  EXPECT_EQ(off_main, 0);
  EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](int n) { return n == 1; }));
}

TEST_F(DeferredCallsTest, CallAddedWhileDrainingRunsNextFrame) {
  int inner = 0;
  // A frame runs only the calls that were waiting when the drain began. Otherwise a call that adds
  // itself again would keep the frame from ending.
  NextFrameCall::Add([&] { NextFrameCall::Add([&] { ++inner; }); });
  harness.RunFrames(1);
  EXPECT_EQ(inner, 0);
  harness.RunFrames(1);
  EXPECT_EQ(inner, 1);
}

TEST_F(DeferredCallsTest, FailingCallIsLoggedAndTheNextStillRuns) {
  bool after = false;
  NextFrameCall::Add([] { throw std::runtime_error("boom"); });
  NextFrameCall::Add([&] { after = true; });
  // Both ways of adding refuse an empty call with a logged error and no exception, so the two
  // valid calls already queued are not disturbed.
  NextFrameCall::Add(NextFrameCall::Call());
  NextFrameCall::AddOneTimeCall(NextFrameCall::Call());
  harness.RunFrames(1);
  EXPECT_TRUE(after);
  EXPECT_TRUE(harness.Log().Contains(LogType::Exception, "NextFramecall runtime_error - boom"));
  EXPECT_EQ(harness.Log().Count(LogType::Error), 2u);  // one per empty call
  EXPECT_TRUE(harness.Log().Contains(LogType::Error, "NextFrameCall Add empty Action"));
}

TEST_F(DeferredCallsTest, TwoSaveRequestsInAFrameSaveOnce) {
  Engine::PrefsStore::SetInt("a", 1);
  NextFrameCall::SavePrefs();
  Engine::PrefsStore::SetInt("b", 2);
  NextFrameCall::SavePrefs();
  // The baseline is read after both requests, so a save made directly inside SavePrefs would leave
  // a difference of 0. The expected 1 is a save made by the frame.
  const int before = Engine::PrefsStore::SaveCount();
  harness.RunFrames(1);
  EXPECT_EQ(Engine::PrefsStore::SaveCount() - before, 1);
  EXPECT_TRUE(std::filesystem::exists(harness.DataDir() / "prefs.json"));
}

TEST_F(DeferredCallsTest, ShortDelayRunsNextFrameWithoutHandle) {
  int calls = 0;
  harness.RunFrames(1);  // a frame has a duration from now on
  // A delay of 0.001 s is shorter than one frame of about 0.0167 s, so the call goes to the next
  // frame and the returned handle tests false.
  EXPECT_FALSE(DelayedCallHandler::Invoke(
      this, [&] { ++calls; }, 0.001f));
  harness.RunFrames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(DeferredCallsTest, ArgumentFailures) {
  EXPECT_THROW(DelayedCallHandler::Invoke(this, nullptr, 1), ArgumentError);
  try {
    // A zero rate is refused at the call itself, by an exception that carries the parameter's
    // name.
    DelayedCallHandler::InvokeRepeating(
        this, [] {}, 0);
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.Parameter(), "repeat_rate");
    EXPECT_NE(std::string(e.what()).find("cannot be zero"), std::string::npos);
  }
}

TEST_F(DeferredCallsTest, FailingRepeatingCallbackKeepsRepeating) {
  int calls = 0;
  DelayedCallHandler::InvokeRepeating(
      this,
      [&] {
        ++calls;
        throw std::runtime_error("again");
      },
      0.5f);
  // 91 frames last about 1.52 s, which covers the calls due at 0.5, 1.0 and 1.5 s with one frame
  // to spare.
  harness.RunFrames(91);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(harness.Log().Count(LogType::Exception), 3u);
}

TEST_F(DeferredCallsTest, SceneBoundCallDiesWithTheSceneAPersistentOneDoesNot) {
  int bound = 0, persistent = 0;
  // The two calls differ only in the last argument, which decides whether the call survives its
  // scene. The Single load replaces the scene well before the half second is up, and 60 frames
  // leave the surviving call ample time.
  DelayedCallHandler::Invoke(
      this, [&] { ++bound; }, 0.5f, false, false);
  DelayedCallHandler::Invoke(
      this, [&] { ++persistent; }, 0.5f, false, true);
  harness.Scenes().LoadAsync("Other", Engine::LoadSceneMode::Single);
  harness.RunFrames(60);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(persistent, 1);
  RoutineHandler::Stop(RoutineHandler::Handle{});  // an empty handle does nothing
}

TEST_F(DeferredCallsTest, RealtimeWaitIgnoresTimeScale) {
  int calls = 0;
  // At scale 0 scaled time stands still, so only a wait measured in real time can end. The 31
  // frames just pass the half second, and 30 more complete the second round.
  Engine::Time::SetTimeScale(0);
  RoutineHandler::Start(
      Engine::Wait::Nested(std::make_shared<RoutineHandler::WaitRealtime>(0.5f)), [&] { ++calls; },
      false, true);
  harness.RunFrames(31);
  EXPECT_EQ(calls, 1);
  harness.RunFrames(30);
  EXPECT_EQ(calls, 2);  // reset re-arms the real-time wait
  Engine::Time::SetTimeScale(1);
}

TEST_F(DeferredCallsTest, SmoothMoveAtConstantSpeedCompletesOnce) {
  std::vector<float> values;
  int completed = 0;
  auto move = std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 2.0f,
                                                    [&](float v) { values.push_back(v); });
  move->OnComplete([&] { ++completed; });
  // The speed is the distance over the duration, (10 - 0) / 2 = 5 units per second, or about 0.083
  // per frame.
  EXPECT_FLOAT_EQ(move->multiplier, 5);
  RoutineHandler::Start(move);
  // The move needs about 120 frames. The remaining ones would expose a second completion or
  // further values after arrival.
  harness.RunFrames(200);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(values.back(), 10);
  EXPECT_NEAR(values[1] - values[0], 5.0f / 60, 1e-4);
  // Completes in the step it arrives.
  EXPECT_EQ(std::count_if(values.begin(), values.end(), [](float v) { return v > 9.999f; }), 1);
}

TEST_F(DeferredCallsTest, AnUnscaledSmoothMoveGoesOnWhileTheGameIsPaused) {
  float scaled = 0, unscaled = 0;
  RoutineHandler::Start(
      std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 1.0f, [&](float v) { scaled = v; }));
  auto free =
      std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 1.0f, [&](float v) { unscaled = v; });
  free->SetUnscaleTime(true);
  RoutineHandler::Start(free);
  Engine::Time::SetTimeScale(0);
  // 30 frames are half of the one-second move, so the unscaled value should be near 5. One frame
  // is worth about 0.17, so the tolerance allows an offset of a few frames.
  harness.RunFrames(30);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 5, 0.5f);
  Engine::Time::SetTimeScale(1);
}

TEST_F(DeferredCallsTest, StopAllOnSceneEndsOnlyTheSceneBoundRoutines) {
  int bound = 0, kept = 0;
  // The trailing true ties the first routine to the scene. Both moves last 5 s and only 7 frames
  // run, so neither can end by itself and a halted counter must come from StopAllOnScene.
  RoutineHandler::Start(
      std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 5.0f, [&](float) { ++bound; }), true);
  RoutineHandler::Start(
      std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 5.0f, [&](float) { ++kept; }));
  harness.RunFrames(2);
  RoutineHandler::StopAllOnScene();
  const int bound_before = bound, kept_before = kept;
  harness.RunFrames(5);
  EXPECT_GT(bound_before, 0);
  EXPECT_EQ(bound, bound_before);
  EXPECT_GT(kept, kept_before);
}

}  // namespace
}  // namespace TOLM
