/*
 * Checks how fast an animator's time passes under the game's time scale, under animator and state
 * speeds and while disabled, and looks up clip lengths by name. The tests start a state with Play,
 * run frames of 1/60 s and compare the normalized time with the frame at which the exit time
 * fires. The wave clip moves the arm from 0 to 1 in x, so the arm's position doubles as a measure
 * of progress.
 */
#include "AnimatorFixture.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

class TimingTest : public AnimatorTest {
 protected:
  TimingTest() { animator->SetController(HeroGraph()); }
};

TEST_F(TimingTest, OnlyUnscaledModeRunsAtTimeScaleZero) {
  struct Case {
    Animator::UpdateMode mode;
    bool plays;
  };
  for (const Case& c : {Case{Animator::UpdateMode::Normal, false},
                        Case{Animator::UpdateMode::UnscaledTime, true}}) {
    SCOPED_TRACE(c.plays ? "unscaled" : "normal");
    // The time scale is static, and the previous case left it at 0.
    Time::SetTimeScale(1);
    animator->update_mode = c.mode;
    animator->Play("wave");
    Time::SetTimeScale(0);
    // 15 frames are 0.25 s, half of the 0.5 s clip.
    Frames(15);
    EXPECT_NEAR(animator->NormalizedTime(), c.plays ? 0.5f : 0, 1e-3);
    EXPECT_NEAR(arm->LocalPosition().x, c.plays ? 0.5f : 0, 1e-3) << "the pose follows";
    // Makes 35 frames in all, past the 30 that the clip lasts.
    Frames(20);
    EXPECT_EQ(animator->CurrentStateName(), c.plays ? "idle" : "wave") << "exit time";
  }
}

TEST_F(TimingTest, SpeedsScalePlaybackAndExitTime) {
  struct Case {
    float animator_speed;
    float state_speed;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{0.5f, 1}, Case{1, 2}, Case{2, 2}}) {
    SCOPED_TRACE(testing::Message() << c.animator_speed << " x " << c.state_speed);
    auto graph = HeroGraph();
    graph->AddState("quick wave", graph->States()[1].clip, c.state_speed);
    // With no condition, the edge is taken when the clip ends, so its timing depends on the speeds
    // alone.
    graph->AddTransition("quick wave", "idle");
    animator->SetController(graph);
    animator->speed = c.animator_speed;
    // The two speeds multiply. For 2 x 2 the rate is 4: six frames reach 0.8, and the exit comes
    // after 30 / 4 = 7.5 frames.
    const float rate = c.animator_speed * c.state_speed;
    animator->Play("quick wave");
    Frames(6);
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f * rate, 1e-4) << "0.1 s of a 0.5 s clip";
    EXPECT_NEAR(arm->LocalPosition().x, std::min(1.0f, 0.2f * rate), 1e-4);
    // The six frames already run belong to the clip's time as well.
    EXPECT_NEAR(6 + FramesUntil("idle"), 30 / rate, 1);
  }
}

TEST_F(TimingTest, DisabledAnimatorHoldsItsState) {
  animator->Play("wave");
  Frames(6);
  animator->SetEnabled(false);
  Frames(60);
  EXPECT_EQ(animator->CurrentStateName(), "wave");
  animator->SetEnabled(true);
  // Only the 6 + 6 enabled frames count: 12 of 30 is 0.4. The 60 frames in between add nothing.
  Frames(6);
  EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-4);
}

TEST_F(TimingTest, ClipLengthsByName) {
  auto graph = HeroGraph();
  // A state without a clip has nothing to measure, so its name gives length 0.
  graph->AddState("empty", nullptr);
  animator->SetController(graph);
  struct Case {
    const char* clip;
    float length;
  };
  for (const Case& c : {Case{"wave", 0.5f}, Case{"idle", 1}, Case{"run", 0.4f}, Case{"fall", 0.25f},
                        Case{"empty", 0}, Case{"", 0}})
    EXPECT_FLOAT_EQ(animator->GetClipLength(c.clip), c.length) << c.clip;
}

}  // namespace
}  // namespace Engine
