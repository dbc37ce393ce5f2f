/*
 * Checks how running tweens are controlled from outside and from their own callbacks: killing by
 * target, by id or all at once, pausing, jumping to a time, completing, and carrying on after a
 * failure. Tweens live in slots that are reused once a tween ends, and a handle stays bound to the
 * tween it was made for, so several tests make sure that nothing of an ended tween reaches its
 * successor. Values move only when Frames() runs, at 60 frames a second.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweensAndCountsThem) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  std::vector<std::string> killed;
  for (int i = 0; i < 3; ++i) Fill(a, 1, 1).OnKill([&] { killed.push_back("a"); });
  TweenHandle other = Fill(b, 1, 1);
  // Has no target, so KillTarget passes it by; with the tween on b it makes up the two still
  // active at the end.
  Tweens::DelayedCall(1, [] {});
  Frames(1);
  const float a_before = a.value;
  EXPECT_EQ(Tweens::KillTarget(a), 3);
  EXPECT_EQ(killed, (std::vector<std::string>{"a", "a", "a"}));
  EXPECT_EQ(Tweens::KillTarget(a), 0);
  Frames(10);
  EXPECT_EQ(a.value, a_before);
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 2);
}

TEST_F(TweenTest, KillTargetFollowsRetargetingAndKillsInCreationOrder) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  std::vector<std::string> killed;
  auto note = [&](const char* tag) { return [&killed, tag] { killed.push_back(tag); }; };
  // Made for b but aimed at a afterwards. The target at the time of the kill decides, and its age
  // puts it first among a's tweens.
  Fill(b, 1, 1).OnKill(note("first")).SetTarget(a);
  Fill(a, 1, 1).OnKill(note("second"));
  Fill(a, 1, 1).OnKill(note("moved away")).SetTarget(b);
  // Once appended, a child belongs to its sequence: KillTarget(a) neither counts nor kills it, and
  // the sequence plays on.
  TweenHandle nested = Fill(a, 1, 1).OnKill(note("nested"));
  SequenceHandle sequence = Tweens::Sequence().Append(nested);
  Fill(a, 1, 1).OnKill([&] {
    killed.push_back("third");
    Fill(a, 1, 1);  // a tween made by a kill callback is not part of that kill
  });
  Frames(1);
  EXPECT_EQ(Tweens::KillTarget(a), 3);
  EXPECT_EQ(killed, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(sequence.IsPlaying());
  // This one is "moved away". The next call finds the tween made inside the "third" callback, and
  // after that only the sequence is left.
  EXPECT_EQ(Tweens::KillTarget(b), 1);
  EXPECT_EQ(Tweens::KillTarget(a), 1);
  Frames(2);
  EXPECT_EQ(Tweens::KillTarget(a), 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// Kill callbacks that start kills of their own, and an older tween retargeted onto a target
// whose tweens are newer: it takes its place by age, not at the end.
TEST_F(TweenTest, KillsStartedByKillCallbacksLeaveTheOuterKillWhole) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  Gauge& c = MakeGauge("c");
  std::vector<std::string> killed;
  auto note = [&](const char* tag) { return [&killed, tag] { killed.push_back(tag); }; };
  TweenHandle older = Fill(c, 1, 1).OnKill(note("a0"));
  Fill(a, 1, 1).OnKill([&] {
    killed.push_back("a1");
    EXPECT_EQ(Tweens::KillTarget(b), 2);
  });
  Fill(b, 1, 1).OnKill([&] {
    killed.push_back("b1");
    EXPECT_EQ(Tweens::Kill("c"), 1);
  });
  Fill(c, 1, 1).SetId("c").OnKill(note("c"));
  Fill(b, 1, 1).OnKill(note("b2"));
  Fill(a, 1, 1).OnKill(note("a2"));
  older.SetTarget(a);
  Frames(1);
  // Tweens of a die by age: a0, then a1, whose callback kills b's tweens before the outer kill
  // goes on. Within that, b1 kills the tween with id "c", and then b2 follows. Only when both
  // inner kills are done does a2 go. Each call counts only its own kills, hence 3 here, 2 for b
  // and 1 for the id.
  EXPECT_EQ(Tweens::KillTarget(a), 3);
  EXPECT_EQ(killed, (std::vector<std::string>{"a0", "a1", "b1", "c", "b2", "a2"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, OnUpdateRunsOnPlayingFramesAndIsCompleteMarksTheEnd) {
  Gauge& g = MakeGauge();
  std::vector<float> seen;
  // Six frames long, with auto-kill off so that the handle can still be asked about completion
  // after the end.
  TweenHandle fill =
      Fill(g, 1, 6 * kFrame).SetAutoKill(false).OnUpdate([&] { seen.push_back(g.value); });
  Frames(3);
  fill.Pause();
  Frames(2);
  EXPECT_EQ(seen.size(), 3u) << "no updates while paused";
  EXPECT_EQ(seen.back(), g.value) << "the callback sees the value of its frame";
  EXPECT_FALSE(fill.IsComplete());
  fill.Play();
  // Only three of these ten frames are left to play, which makes six updates in all with the three
  // before the pause.
  Frames(10);
  EXPECT_TRUE(fill.IsComplete());
  EXPECT_EQ(g.value, 1);
  EXPECT_EQ(seen.back(), 1);
  EXPECT_EQ(seen.size(), 6u) << "none after the end";
}

TEST_F(TweenTest, KillByIdMatchesNumbersAndNamesApart) {
  Gauge& g = MakeGauge();
  int calls = 0;
  Tweens::DelayedCall(1, [&] { ++calls; }).SetId(228);
  Tweens::DelayedCall(1, [&] { ++calls; }).SetId(228);
  // The text "228" is a different id from the number 228, so each kill must leave the other's
  // tweens alone.
  Fill(g, 1, 1).SetId("228");
  TweenHandle fade = Fill(g, 1, 1).SetId("fade");
  EXPECT_EQ(Tweens::Kill(228), 2);
  EXPECT_EQ(Tweens::Kill("228"), 1);
  EXPECT_EQ(Tweens::Kill(7), 0);
  EXPECT_TRUE(fade.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  // Long enough for both delayed calls to have come due, so zero calls shows that a plain kill
  // drops them without running them.
  Frames(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, KillAllWithCompleteJumpsToTheEndFirst) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  int completed = 0;
  Fill(a, 1, 1).OnComplete([&] { ++completed; });
  Fill(b, 2, 5).SetDelay(3).OnComplete([&] { ++completed; });
  Tweens::Sequence().Append(Fill(b, 9, 1));
  Frames(1);
  // Three are counted because the sequence's child goes with its sequence. Completing also skips
  // the delay that the second tween has not yet waited out.
  EXPECT_EQ(Tweens::KillAll(/*complete=*/true), 3);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 9);  // the sequence was completed last
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
  Gauge& g = MakeGauge();
  Ref<Gauge> alive = &g;
  int callbacks = 0;
  TweenHandle t = Fill(g, 1, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  TweenHandle call = Tweens::DelayedCall(0.5f, [&] { ++callbacks; }).SetTarget(g);
  Frames(1);
  Object::Destroy(&g.Owner());
  // Destroy leaves the object in place until destroys are processed, so this is the point where
  // the target really goes. The tweens then end without running either their complete or their
  // kill callbacks.
  world.ProcessDestroys();
  ASSERT_FALSE(alive);
  Frames(60);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(call.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StaleHandleNeverTouchesTheTweenThatReusedItsSlot) {
  Gauge& g = MakeGauge();
  TweenHandle old = Fill(g, 1, 0.1f);
  // Six frames are the whole 0.1 s, so the tween ends, is killed automatically and frees its slot.
  Frames(6);
  ASSERT_FALSE(old.IsActive());
  g.value = 0;
  int completed = 0;
  TweenHandle fresh = Fill(g, 2, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  // Without the same slot the rest would prove nothing, since the old handle would have no
  // successor to disturb.
  ASSERT_EQ(fresh.Slot().index, old.Slot().index);  // the slot was reused
  old.SetEase(Ease::InExpo).SetLoops(5).SetDelay(3).OnComplete([] { FAIL(); });
  old.Pause();
  old.Kill(true);
  EXPECT_FALSE(old.Complete());
  EXPECT_FALSE(old.IsPlaying());
  Frames(15);
  // Halfway through 0.5 s, a linear run from 0 to 2 stands at 1. A pause, delay, ease or loop
  // count that leaked in from the old handle would show here.
  EXPECT_NEAR(g.value, 1, 1e-4f);
  Frames(15);
  EXPECT_EQ(g.value, 2);
  EXPECT_EQ(completed, 1);
}

// A kill lets go of all the tween captured at once; plain tweens that reuse the slots of a dressed
// tween and of a sequence carry none of their settings, callbacks, key or children.
TEST_F(TweenTest, KillFreesCapturedStateAndReusedSlotsStartClear) {
  Gauge& g = MakeGauge();
  auto token = std::make_shared<int>(0);
  int stale_calls = 0;
  // Each callback made here holds its own copy of the token, so the token's use count tells how
  // many captured states are still alive.
  auto count = [&] { return [token, &stale_calls] { ++stale_calls; }; };
  TweenHandle dressed =
      Tweens::To(
          g, [&g, token] { return g.value; }, [&g, token](float v) { g.value = v; }, 5, 1)
          .SetId("dressed")
          .SetLoops(3, LoopType::Yoyo)
          .SetDelay(0.5f)
          .SetRelative()
          .SetEase(Ease::InExpo)
          .OnComplete(count())
          .OnUpdate(count());
  Gauge& inner = MakeGauge("inner");
  TweenHandle child = Fill(inner, 3, 0.2f).OnKill(count());
  SequenceHandle sequence = Tweens::Sequence().Append(child).OnComplete(count()).SetId("dressed");
  Frames(1);
  dressed.OnKill(count()).Kill();
  sequence.Kill();
  // Only the test's own copy is left, so the getter, setter and callbacks were released by the
  // kills themselves, without a frame in between.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(stale_calls, 2);  // the two kill callbacks, once each
  stale_calls = 0;

  g.value = inner.value = 0;
  Gauge& twin = MakeGauge("twin");
  // Three slots were freed, by the dressed tween, the sequence and its child, so three new tweens
  // take them all. Which one gets which slot does not matter.
  const std::vector<TweenHandle> reusing = {Fill(g, 1, 0.5f), Fill(inner, 1, 0.5f),
                                            Fill(twin, 1, 0.5f)};
  const std::vector<TweenHandle> killed = {dressed, sequence, child};
  for (const TweenHandle& old : killed)
    EXPECT_TRUE(std::any_of(reusing.begin(), reusing.end(), [&](const TweenHandle& fresh) {
      return fresh.Slot().index == old.Slot().index;
    }));
  EXPECT_EQ(Tweens::Kill("dressed"), 0);
  Frames(15);
  // A delay, ease or loop setting left in one slot would put its tween out of step with the others
  // at the halfway point.
  EXPECT_EQ(g.value, twin.value);
  EXPECT_EQ(inner.value, twin.value);
  Frames(15);
  EXPECT_EQ(g.value, 1);
  EXPECT_EQ(inner.value, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(stale_calls, 0);
}

TEST_F(TweenTest, PauseAllListsEveryPausedTweenAndReplayingResumesThem) {
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  TweenHandle first = Fill(a, 1, 1).SetEase(Ease::Linear);
  TweenHandle paused_before = Fill(b, 1, 1).SetEase(Ease::Linear);
  paused_before.Pause();
  Frames(30);
  // The list also holds the tween that was paused beforehand, so playing everything in it starts
  // that one too.
  const std::vector<TweenHandle> paused = Tweens::PauseAll();
  EXPECT_EQ(paused, (std::vector<TweenHandle>{first, paused_before}));
  Frames(30);
  EXPECT_NEAR(a.value, 0.5f, 1e-4f);
  EXPECT_EQ(b.value, 0);
  for (const TweenHandle& t : paused) t.Play();
  EXPECT_TRUE(first.IsPlaying());
  // The first tween goes from 0.5 to its end, while the other, paused before its first frame, only
  // now covers its first half.
  Frames(30);
  EXPECT_EQ(a.value, 1);
  EXPECT_NEAR(b.value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, GotoShowsATimeAndCompleteFinishesOnce) {
  Gauge& g = MakeGauge();
  int completed = 0;
  TweenHandle t =
      Fill(g, 1, 0.8f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
  // 0.2 s of 0.8 s is a quarter of the way. Without and_play the tween is left paused there, so
  // the ten frames below change nothing.
  t.Goto(0.2f);
  EXPECT_NEAR(g.value, 0.25f, 1e-6f);
  EXPECT_FALSE(t.IsPlaying());
  Frames(10);
  EXPECT_NEAR(g.value, 0.25f, 1e-6f);
  EXPECT_TRUE(t.Complete());
  // Still true, because with auto-kill off the tween is still there, but the callback does not run
  // a second time.
  EXPECT_TRUE(t.Complete());
  EXPECT_EQ(g.value, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t.IsActive());  // auto-kill is off
  // Going back reopens the finished tween: the 0.4 s left are 24 frames, and reaching the end
  // again runs the callback again.
  t.Goto(0.4f, /*and_play=*/true);
  Frames(24);
  EXPECT_EQ(g.value, 1);
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndPlayGoesOn) {
  LogCapture log;
  Gauge& a = MakeGauge("a");
  Gauge& b = MakeGauge("b");
  Fill(a, 1, kFrame).OnComplete([] { throw std::runtime_error("boom"); });
  // Ends one frame after the throwing callback, so it shows that later updates still run.
  Fill(b, 1, 2 * kFrame);
  Frames(2);
  EXPECT_TRUE(log.Contains(LogType::Exception, "Tween complete callback failed: boom"));
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FailingSetterEndsOnlyItsTween) {
  LogCapture log;
  Gauge& g = MakeGauge();
  int kills = 0;
  TweenHandle broken =
      Tweens::To(
          g, [] { return 0.0f; }, [](float) { throw std::runtime_error("no sprite"); }, 1, 1)
          .OnKill([&] { ++kills; });
  Fill(g, 1, 0.5f);
  Frames(30);
  EXPECT_TRUE(log.Contains(LogType::Exception, "Tween failed and was killed: no sprite"));
  // One entry for 30 frames means that the tween was dropped at its first failure and not tried
  // again. It ends without its kill callback.
  EXPECT_EQ(log.Count(LogType::Exception), 1u);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(g.value, 1);
}

TEST_F(TweenTest, CallbacksMayKillEverythingAndStartNewTweens) {
  Gauge& g = MakeGauge();
  TweenHandle later;
  Fill(g, 1, kFrame).OnComplete([&] {
    Tweens::KillAll();
    later = Fill(g, 5, 1).SetEase(Ease::Linear);
  });
  // Its turn comes after the tween whose callback kills everything, so it must be skipped in the
  // very update that is under way; otherwise it would overwrite the value of 1.
  TweenHandle doomed = Fill(g, -1, 1);
  Frames(1);
  EXPECT_EQ(g.value, 1);  // the new tween waits for the next update
  EXPECT_FALSE(doomed.IsActive());
  EXPECT_TRUE(later.IsActive());
  Frames(60);
  EXPECT_EQ(g.value, 5);
}

TEST_F(TweenTest, GoingOverCapacityGrowsWithOneWarning) {
  LogCapture log;
  Tweens::SetCapacity(4, 1);
  Gauge& g = MakeGauge();
  for (int i = 0; i < 4; ++i) Fill(g, 1, 1);
  // Sequences have a capacity of their own, so this one does not count against the four tweens.
  Tweens::Sequence();
  EXPECT_EQ(log.Count(LogType::Warning), 0u);
  // The fifth tween doubles the capacity to 8 and warns; the eighth just fits. The raised capacity
  // outlasts KillAll, so eight new ones bring no second warning.
  for (int i = 0; i < 4; ++i) Fill(g, 1, 1);
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_TRUE(
      log.Contains(LogType::Warning, "Tweens: more than 4 tweens at once, capacity raised to 8"));
  Tweens::KillAll();
  for (int i = 0; i < 8; ++i) Fill(g, 1, 1);
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_EQ(Tweens::ActiveCount(), 8);
}

}  // namespace
}  // namespace Engine
