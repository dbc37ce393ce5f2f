/*
 * Checks how an animator moves through a graph of states: which transition a trigger, bool, number
 * or exit time fires, what becomes of parameters no edge uses, and what the history records. The
 * fixture installs the HeroGraph controller before the test body, and tests that need another
 * shape build their own controller and hand it to SetController. A test then sets parameters, runs
 * at least one frame so that the graph can react, and reads back the state name, the pose, the
 * history or the captured log.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using Names = std::vector<std::string>;

class StateGraphTest : public AnimatorTest {
 protected:
  // Installing a controller enters its default state at once, so the history already holds "idle"
  // when a test body starts.
  StateGraphTest() { animator->SetController(HeroGraph()); }
};

TEST_F(StateGraphTest, TriggerPlaysOneShotAndExitTimeReturnsToIdle) {
  Frames(3);
  animator->SetTrigger("wave");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "wave");
  EXPECT_EQ(animator->ConsumedTriggers(), Names{"wave"});
  // 0.5 s * 60 = 30 frames. The tolerance of one leaves open on which side of the boundary frame
  // the exit lands.
  EXPECT_NEAR(FramesUntil("idle"), 30, 1) << "a 0.5 s clip at 60 frames per second";
  // Twice the length of the wave clip, so a trigger that was still set would have shown up as a
  // further entry in the history.
  Frames(60);
  EXPECT_EQ(animator->EnteredStates(), (Names{"idle", "wave", "idle"}))
      << "a consumed trigger does not fire again";
}

TEST_F(StateGraphTest, BoolHoldsAStateUntilCleared) {
  animator->SetBool("isRunning", true);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "run");
  // 120 frames are 2 s, or five passes of the 0.4 s run clip, so an exit at the end of a pass
  // would have been seen.
  Frames(120);
  EXPECT_EQ(animator->CurrentStateName(), "run") << "a looping state has no exit of its own";
  EXPECT_TRUE(animator->GetBool("isRunning"));
  animator->SetBool("isRunning", false);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  EXPECT_EQ(animator->EnteredStates(), (Names{"idle", "run", "idle"}));
  EXPECT_TRUE(animator->ConsumedTriggers().empty()) << "bools are not consumed";
}

TEST_F(StateGraphTest, AnyStateTransitionLeavesEveryStateButItsOwn) {
  for (const char* start : {"idle", "wave", "run"}) {
    SCOPED_TRACE(start);
    // Play jumps straight into the state, so no edge from the previous pass's last state is
    // needed.
    animator->Play(start);
    animator->SetTrigger("fall");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "fall");
    // These five frames and the one after the second trigger put fall 6 frames into its 15, at
    // about 0.4. A restart would have left it near 0, below the 0.1 limit checked next.
    Frames(5);
    animator->SetTrigger("fall");
    Frames(1);
    EXPECT_GT(animator->NormalizedTime(), 0.1f) << "fall did not restart itself";
    EXPECT_NEAR(FramesUntil("idle"), 15 - 6, 1);
    // The second trigger was not consumed while fall blocked it, so the first frame in idle takes
    // the any-state edge again.
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "fall")
        << "the unused second trigger stayed set and fires from idle";
    // Plays out the fall that used up the leftover trigger, so the next start begins with no
    // trigger set.
    FramesUntil("idle");
  }
}

TEST_F(StateGraphTest, UnusedTriggerWaitsForAStateThatUsesItUnlessReset) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "kept");
    // The first pass ends in wave, so the second has to be put back into idle.
    animator->Play("idle");
    animator->SetBool("isRunning", true);
    Frames(1);
    animator->SetTrigger("wave");
    Frames(30);
    EXPECT_EQ(animator->CurrentStateName(), "run") << "run has no edge on wave";
    if (reset) animator->ResetTrigger("wave");
    animator->SetBool("isRunning", false);
    // One frame steps from run to idle, and the next lets a trigger that was kept take idle's edge
    // to wave. With a single frame both cases would still be short of that second step.
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), reset ? "idle" : "wave");
  }
}

TEST_F(StateGraphTest, EmptyNamesAreSilentAndUnknownOnesOnlyWarn) {
  LogCapture log;
  animator->SetTrigger("");
  animator->ResetTrigger("");
  animator->SetBool("", true);
  Frames(2);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(animator->EnteredStates(), Names{"idle"});

  animator->SetTrigger("jump");
  animator->SetBool("wave", true);  // a trigger, not a bool
  // The parameter exists but is a bool. The call must warn and leave the value alone, which the
  // GetBool check at the end confirms.
  animator->SetTrigger("isRunning");
  animator->Play("swim");
  Frames(2);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator on Hero: no trigger parameter \"jump\""));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator on Hero: no bool parameter \"wave\""));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator on Hero: no state \"swim\""));
  // One warning for each of the four bad calls. The three texts above cover all but the trigger
  // call on isRunning.
  EXPECT_EQ(log.Count(LogType::Warning), 4u);
  EXPECT_EQ(animator->EnteredStates(), Names{"idle"});
  EXPECT_FALSE(animator->GetBool("isRunning"));
}

TEST_F(StateGraphTest, AnimatorWithoutControllerIgnoresEverything) {
  animator->SetController(nullptr);
  // Starts after the controller is removed, so only what the calls below log is counted.
  LogCapture log;
  animator->SetTrigger("");
  Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "");
  EXPECT_EQ(animator->GetClipLength("wave"), 0);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StateGraphTest, ConditionsOfEveryKindAndExitTimesGateTransitions) {
  // The first state added, "a", is where this graph starts, since no default is set. The When
  // calls also declare their parameters: pace and combo are set below without any AddParameter.
  auto graph = std::make_shared<AnimatorController>();
  auto second = AnimationClipBuilder("second").Length(1).Build();
  graph->AddState("a", second).AddState("b", second).AddState("c", nullptr);
  graph->AddTransition("a", "b").WhenFloatGreater("pace", 0.5f).WhenInteger("combo", 2);
  graph->AddTransition("b", "c").WhenFloatLess("pace", 0.1f).ExitTime(0.5f);
  graph->AddTransition("c", "a");  // an empty state has ended at once
  animator->SetController(graph);

  animator->SetFloat("pace", 0.6f);
  // 0.6 is above 0.5, so the float condition holds and only the integer keeps the transition shut.
  // Conditions on one edge must hold together.
  animator->SetInteger("combo", 1);
  Frames(5);
  EXPECT_EQ(animator->CurrentStateName(), "a") << "one condition of two";
  animator->SetInteger("combo", 2);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "b");
  // Integers keep their value when a transition uses them, unlike triggers.
  EXPECT_EQ(animator->GetInteger("combo"), 2);
  // 0 is below 0.1 at once, which leaves the exit time as the only gate: half of a 1 s clip is 30
  // frames.
  animator->SetFloat("pace", 0);
  EXPECT_NEAR(FramesUntil("c"), 30, 1) << "waits for half of the clip";
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "a");
}

TEST_F(StateGraphTest, HistoryKeepsOnlyTheLatestEntries) {
  // Each round records three entries: the consumed trigger, the entry into wave and the entry into
  // idle. Thirty rounds make 90, and the assertion on the size below needs that to fill the
  // history.
  for (int i = 0; i < 30; ++i) {
    animator->SetTrigger("wave");
    FramesUntil("wave");
    FramesUntil("idle");
  }
  const AnimatorHistory& history = animator->History();
  ASSERT_EQ(history.Size(), AnimatorHistory::kCapacity);
  // Equal frames are allowed because a consumed trigger and the state it enters are recorded in
  // the same frame.
  for (std::size_t i = 1; i < history.Size(); ++i)
    EXPECT_LE(history[i - 1].frame, history[i].frame);
  EXPECT_EQ(history[history.Size() - 1].kind, AnimatorHistory::Kind::StateEntered);
  EXPECT_EQ(animator->EnteredStates().back(), "idle");
  // One entry in three is a trigger, and the division rounds down because the newest entries of a
  // round are state entries.
  EXPECT_EQ(animator->ConsumedTriggers().size(), AnimatorHistory::kCapacity / 3);
}

TEST_F(StateGraphTest, CrossFadeBlendsFromThePoseItLeft) {
  auto graph = std::make_shared<AnimatorController>();
  // Both clips hold a single key at time 0, so their poses do not move and the arm's x shows the
  // blend weight directly: x = 2 * weight.
  graph->AddState("left", AnimationClipBuilder("left").Position("arm", 0, {0, 0, 0}).Build())
      .AddState("right", AnimationClipBuilder("right")
                             .Position("arm", 0, {2, 0, 0})
                             .Sprite("body/head", 0, kHeadFit)
                             .Build());
  graph->AddTransition("left", "right").WhenTrigger("go").CrossFade(0.2f);
  animator->SetController(graph);
  Frames(1);
  animator->SetTrigger("go");
  // This frame only enters the new state. The arm is still at weight 0, while the sprite already
  // comes from "right".
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(arm->LocalPosition().x, 0, 1e-4);
  EXPECT_EQ(SpriteName(*head), kHeadFit) << "a sprite does not blend";
  // 0.2 s is 12 frames, so 6 of them give weight 0.5 and x = 1.
  Frames(6);
  EXPECT_NEAR(arm->LocalPosition().x, 1, 1e-3);
  // 13 frames after the entry, one past the end of the fade.
  Frames(7);
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-4);
  EXPECT_FALSE(animator->IsInTransition());
}

// Needs no animator: a bad graph is refused while it is being built, not when it is played.
TEST(AnimatorControllerTest, MistakesInTheGraphThrow) {
  const auto clip = AnimationClipBuilder("clip").Build();
  AnimatorController graph;
  graph.AddState("idle", clip);
  EXPECT_THROW(graph.AddState("idle", clip), std::invalid_argument);
  EXPECT_THROW(graph.AddTransition("idle", "nowhere"), std::invalid_argument);
  EXPECT_THROW(graph.AddTransition("nowhere", "idle"), std::invalid_argument);
  EXPECT_THROW(graph.SetDefaultState("nowhere"), std::invalid_argument);
  // Declares "jump" as a trigger, so the bool condition and the float parameter below clash with
  // its type.
  graph.AddAnyStateTransition("idle").WhenTrigger("jump");
  EXPECT_THROW(graph.AddTransition("idle", "idle").WhenBool("jump", true), std::invalid_argument);
  EXPECT_THROW(graph.AddParameter("jump", AnimatorParameterType::Float), std::invalid_argument);
}

TEST_F(StateGraphTest, DefaultStateAndParameterDefaultsApplyOnSetController) {
  auto graph = HeroGraph();
  // Parameter defaults are given as numbers, and 1 reads back as true for a bool.
  graph->SetDefaultState("run").AddParameter("isRunning", AnimatorParameterType::Bool, 1);
  animator->SetController(graph);
  EXPECT_EQ(animator->CurrentStateName(), "run");
  EXPECT_TRUE(animator->GetBool("isRunning"));
  EXPECT_EQ(animator->EnteredStates(), Names{"run"}) << "a new controller starts a new history";
  // Run is left as soon as isRunning is false, so staying here shows that the default reaches the
  // transitions as well as GetBool.
  Frames(30);
  EXPECT_EQ(animator->CurrentStateName(), "run");
}

}  // namespace
}  // namespace Engine
