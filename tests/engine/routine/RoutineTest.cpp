/*
 * Drives routines through a live Runtime, one fixed-length frame at a time, and checks when each
 * kind of wait lets a routine go on and what ends it. StartRoutine runs a routine up to its first
 * co_yield at once; after that it moves only as frames run, so a counting routine shows one step
 * more than the frames it lived through. The routines report through counters and a string log
 * that the tests own and pass in by pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  // Frames are 1/60 s long, so a wait of 0.5 s takes 30 of them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(Time::kFrameDuration);
  }
  Component& Host() { return SceneObject::Create("host").AddComponent<Component>(); }

  // Declared before the runtime, so destroyed after it: routines hold a pointer to this log.
  std::vector<std::string> log;
  Runtime runtime;
};

// Never ends by itself, so it keeps counting until something else stops it.
Routine Counter(int* steps) {
  for (;;) {
    ++*steps;
    co_yield Wait::NextFrame();
  }
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
  int steps = 0;
  StartRoutine(Host(), Counter(&steps));
  EXPECT_EQ(steps, 1);
  Frames(3);
  EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, StopsWithItsComponentAndByHandle) {
  int a = 0, b = 0;
  Component& host = Host();
  StartRoutine(host, Counter(&a));
  const RoutineHandle h = StartRoutine(Host(), Counter(&b));
  Frames(1);
  // Both counters stand at 2 here, one step from the start and one from the frame. One routine is
  // then ended through its component and the other through its handle, and neither count may move
  // again.
  host.SetEnabled(false);
  StopRoutine(h);
  EXPECT_FALSE(runtime.Routines().IsRunning(h));
  Frames(3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  host.SetEnabled(true);  // routines do not come back
  Frames(1);
  EXPECT_EQ(a, 2);
}

TEST_F(RoutineTest, DestroyedObjectStopsItsRoutines) {
  int steps = 0;
  Component& host = Host();
  StartRoutine(host, Counter(&steps));
  Object::Destroy(&host.Owner());
  Frames(3);
  EXPECT_EQ(steps, 2);  // the frame of the destroy still ran it
  EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

Routine Delays(std::vector<std::string>* log) {
  co_yield Wait::Seconds(0.5f);
  log->push_back("scaled");
  co_yield Wait::RealSeconds(0.5f);
  log->push_back("real");
}

TEST_F(RoutineTest, ScaledDelayStopsAtTimeScaleZeroRealDelayDoesNot) {
  StartRoutine(Host(), Delays(&log));
  Time::SetTimeScale(0);
  // Two seconds of frames pass, but at scale zero none of it counts towards the scaled wait. Once
  // the scale is 1 again the full 30 frames are still needed, so frame 29 must not end it.
  Frames(120);
  EXPECT_TRUE(log.empty());
  Time::SetTimeScale(1);
  Frames(29);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"scaled"});
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"scaled", "real"}));
}

TEST_F(RoutineTest, RealDelayFollowsTheRealClockNotTheFrameCount) {
  StartRoutine(Host(), []() -> Routine { co_yield Wait::RealSeconds(2); }());
  // The real clock jumps the whole two seconds by itself, so a single frame is enough to end the
  // wait.
  Time::AdvanceRealtime(2.0);
  Frames(1);
  EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

Routine Inner(std::vector<std::string>* log) {
  log->push_back("inner 1");
  co_yield Wait::NextFrame();
  log->push_back("inner 2");
}

Routine Outer(std::vector<std::string>* log) {
  log->push_back("outer 1");
  co_yield Inner(log);
  log->push_back("outer 2");
  co_yield Wait::EndOfFrame();
  log->push_back("end of frame");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  StartRoutine(Host(), Outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1"}));
  // One frame does it all: Inner ends, Outer goes on without waiting for another frame, and its
  // end-of-frame wait is met by the end of that same frame.
  Frames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2", "end of frame"}));
}

TEST_F(RoutineTest, CustomInstructionIsPolledEachFrame) {
  struct UntilFlag : CustomInstruction {
    bool* flag;
    explicit UntilFlag(bool* f) : flag(f) {}
    bool KeepWaiting() override { return !*flag; }
  };
  bool flag = false;
  auto routine = [](bool* f, std::vector<std::string>* out) -> Routine {
    co_yield std::shared_ptr<IRoutine>(std::make_shared<UntilFlag>(f));
    out->push_back("done");
  };
  StartRoutine(Host(), routine(&flag, &log));
  Frames(5);
  EXPECT_TRUE(log.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, FixedStepWaitResumesInFixedStepsOnly) {
  int steps = 0;
  // The flag or counter goes in as a parameter, not a capture. Parameters are copied into the
  // coroutine's frame, while captures stay in the lambda object, which is gone once this statement
  // ends.
  StartRoutine(Host(), [](int* n) -> Routine {
    for (;;) {
      co_yield Wait::FixedStep();
      ++*n;
    }
  }(&steps));
  // One second of frames at 0.02 s a step gives 50 steps; the tolerance of one allows for a
  // remainder not yet used up.
  Frames(60);
  EXPECT_NEAR(steps, 50, 1);
  Time::SetTimeScale(0);
  const int before = steps;
  Frames(30);
  EXPECT_EQ(steps, before);
}

TEST_F(RoutineTest, StepCurrentResetFromOutside) {
  Routine r = Outer(&log);
  // Step does not enter a nested routine. It stops with Inner waiting in Current().nested, and
  // stepping that is left to the caller.
  EXPECT_TRUE(r.Step());
  EXPECT_EQ(r.Current().kind, Wait::Kind::Nested);
  ASSERT_TRUE(r.Current().nested);
  EXPECT_TRUE(r.Current().nested->Step());  // a caller flattening the nesting itself
  EXPECT_THROW(r.Reset(), std::logic_error);
}

TEST_F(RoutineTest, FailureEndsOnlyThatRoutine) {
  LogCapture capture;
  int steps = 0;
  StartRoutine(Host(), []() -> Routine {
    // Waiting a frame first makes the throw happen while the scheduler is running, beside the
    // healthy routine, and not inside StartRoutine.
    co_yield Wait::NextFrame();
    throw std::runtime_error("bad step");
  }());
  StartRoutine(Host(), Counter(&steps));
  Frames(2);
  EXPECT_TRUE(capture.ContainsSubstring(LogType::Exception, "bad step"));
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(runtime.Routines().RunningCount(), 1u);
}

// Ended routines leave their stacks for new ones: a routine ending there may start another from
// its destructor, and many ending and starting in turn keep running as they should.
class StartsWhenGone : public CustomInstruction {
 public:
  StartsWhenGone(Component& host, int* steps) : host_(host), steps_(steps) {}
  // Runs when the last owner lets go, so a new routine is started while the ended one is still
  // being cleared away.
  ~StartsWhenGone() override { StartRoutine(host_, Counter(steps_)); }
  bool KeepWaiting() override { return false; }

 private:
  Component& host_;
  int* steps_;
};

TEST_F(RoutineTest, StacksOfEndedRoutinesServeNewOnes) {
  Component& host = Host();
  int after = 0;
  StartRoutine(host, std::make_shared<StartsWhenGone>(host, &after));
  Frames(1);
  EXPECT_EQ(after, 2) << "started as the ended one was let go, then stepped in the frame";
  Frames(2);
  EXPECT_EQ(after, 4);
  int total = 0;
  for (int round = 0; round < 200; ++round) {
    int steps = 0;
    const RoutineHandle h = StartRoutine(host, Counter(&steps));
    Frames(1);
    // Stopped after two steps, one at its start and one in the frame, so 200 rounds add up to 400.
    // The routine left by the destructor runs through all 400 frames of the loop and goes from 4
    // to 404.
    StopRoutine(h);
    Frames(1);
    total += steps;
  }
  EXPECT_EQ(total, 400);
  EXPECT_EQ(after, 404);
}

TEST_F(RoutineTest, StartOnInactiveComponentIsRefused) {
  LogCapture capture;
  Component& host = Host();
  host.Owner().SetActive(false);
  int steps = 0;
  // A refused start gives an empty handle and does not run even the first step.
  EXPECT_FALSE(StartRoutine(host, Counter(&steps)));
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace Engine
