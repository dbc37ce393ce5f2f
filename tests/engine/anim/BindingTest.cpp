/*
 * Checks how clip tracks find their target objects by path and write to them, and what happens
 * when a target is missing, renamed or destroyed. Most tests play a single clip through PlayAlone
 * and run frames at 60 per second, so frame n shows the clip at n/60 s. Two tests change state
 * instead, to show that properties the new state doesn't key return to their rest values.
 */
#include "AnimatorFixture.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

// One state playing `clip` on the fixture's character.
class BindingTest : public AnimatorTest {
 protected:
  void PlayAlone(const AnimationClipBuilder& clip) {
    auto graph = std::make_shared<AnimatorController>();
    graph->AddState("only", clip.Build());
    animator->SetController(graph);
  }
  Transform& HeadTransform() const { return head->GetTransform(); }
};

TEST_F(BindingTest, PositionAndSpriteKeysReachTheChildObjects) {
  // The empty path keys the animator's own object, here the hero's angle, at 30 degrees per
  // second.
  PlayAlone(AnimationClipBuilder("nod")
                .Position("body/head", 0, {0, 1, 0}, Interpolation::Smooth)
                .Position("body/head", 0.5f, {0, 2, 0})
                .Position("body/head", 1, {0, 3, 0})
                .Sprite("body/head", 0, kHead)
                .Sprite("body/head", 0.5f, kHeadFit)
                .Euler("", 0, {0, 0, 0})
                .Euler("", 1, {0, 0, 30}));
  const Transform& hero = animator->GetTransform();
  struct Sample {
    int frame;  // since the start
    float y;
    float hero_angle;
    const char* sprite;
  };
  // Smooth from 0 to 0.5 s (u = 0.2 gives 0.104, u = 0.5 half, u = 29/30 0.99674), then linear.
  const Sample samples[] = {{6, 1.104f, 3, kHead},        {15, 1.5f, 7.5f, kHead},
                            {29, 1.99674f, 14.5f, kHead}, {31, 2.03333f, 15.5f, kHeadFit},
                            {45, 2.5f, 22.5f, kHeadFit},  {90, 3, 30, kHeadFit}};
  int frame = 0;
  for (const Sample& s : samples) {
    // Sample frames count from the start, so only the difference from the last sample is run.
    Frames(s.frame - frame);
    frame = s.frame;
    SCOPED_TRACE(frame);
    EXPECT_NEAR(HeadTransform().LocalPosition().y, s.y, 1e-3);
    EXPECT_NEAR(hero.LocalEulerAngles().z, s.hero_angle, 1e-3);
    EXPECT_EQ(SpriteName(*head), s.sprite);
  }
}

TEST_F(BindingTest, PartsAStateDoesNotKeyGoBackToTheirRestValues) {
  animator->SetController(HeroGraph());
  Frames(1);
  animator->SetTrigger("wave");
  Frames(15);
  // The first of the 15 frames takes the transition and shows wave at time 0. The other 14 move
  // the arm 2 units per second, or 1/30 each.
  EXPECT_NEAR(arm->LocalPosition().x, 14 / 30.0f, 1e-3) << "wave moves the arm";
  FramesUntil("idle");
  Frames(1);
  EXPECT_EQ(arm->LocalPosition(), kArmRest) << "idle keys only the arm's rotation";
  EXPECT_GT(arm->LocalEulerAngles().z, 0);
}

TEST_F(BindingTest, ColourAlphaAndActiveKeysReachTheirTargets) {
  PlayAlone(AnimationClipBuilder("flash")
                .Tint("body", 0, Color::White())
                .Tint("body", 1, Color(1, 0, 0, 0.5f))
                .Alpha("body/head", 0, 1)
                .Alpha("body/head", 1, 0)
                .Active("arm", 0, true)
                .Active("arm", 0.4f, false));
  // Half a second in, green is halfway from 1 to 0 and the tint's alpha halfway from 1 to 0.5,
  // hence 0.75. The active flag doesn't blend: it has been false since 0.4 s.
  Frames(30);
  EXPECT_NEAR(body->color.g, 0.5f, 1e-3);
  EXPECT_NEAR(body->color.a, 0.75f, 1e-3);
  EXPECT_NEAR(head->color.a, 0.5f, 1e-3);
  EXPECT_EQ(head->color.g, 1) << "an alpha key leaves the colour";
  EXPECT_FALSE(arm->Owner().ActiveSelf());
}

// A tint writes four channels and an alpha key just one. After the change the other three must
// come from the rest colour, white, and not keep the blue of the state before.
TEST_F(BindingTest, AlphaKeyedInOneStateSurvivesAColourKeyedInAnother) {
  auto graph = std::make_shared<AnimatorController>();
  graph
      ->AddState("tinted",
                 AnimationClipBuilder("tinted").Tint("body", 0, Color(0, 0, 1, 0.5f)).Build())
      .AddState("faded", AnimationClipBuilder("faded").Alpha("body", 0, 0.25f).Build());
  graph->AddTransition("tinted", "faded").WhenTrigger("fade");
  animator->SetController(graph);
  Frames(1);
  EXPECT_EQ(body->color, Color(0, 0, 1, 0.5f));
  animator->SetTrigger("fade");
  Frames(1);
  EXPECT_EQ(body->color, Color(1, 1, 1, 0.25f)) << "rest colour, keyed alpha";
}

TEST_F(BindingTest, TargetsAreFoundOnceUntilRebind) {
  PlayAlone(
      AnimationClipBuilder("swing").Loop().Position("arm", 0, {}).Position("arm", 1, {4, 0, 0}));
  Frames(15);
  arm->Owner().SetName("renamed");
  Frames(15);
  // The arm moves 4 units per second, so 30 frames bring it to 2 although its path no longer
  // matches its name.
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3) << "no look-up by path each frame";

  LogCapture log;
  SceneObject& second_arm = SceneObject::Create("arm", &animator->GetTransform());
  // Rebinding looks the path up again but doesn't restart the clip: 45 frames in all make 0.75 s,
  // so the new arm stands at 3 while the renamed one stays at 2.
  animator->Rebind();
  Frames(15);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3) << "the renamed arm is left alone";
  EXPECT_NEAR(second_arm.GetTransform().LocalPosition().x, 3, 1e-3);
}

TEST_F(BindingTest, MissingTargetsWarnOnceAndTheOtherTracksPlay) {
  // Capturing starts before the controller is set, so warnings given while binding are caught as
  // well.
  LogCapture log;
  PlayAlone(AnimationClipBuilder("broken")
                .Position("ghost", 0, {1, 1, 1})
                .Sprite("arm", 0, kHeadFit)
                .Position("arm", 0, {0, 0, 0})
                .Position("arm", 1, {1, 0, 0}));
  Frames(30);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator on Hero: \"ghost\" not found"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator on Hero: \"arm\" has no sprite renderer"));
  // Two entries after 30 frames: one warning for each bad track, not one for each frame.
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_NEAR(arm->LocalPosition().x, 0.5f, 1e-3);
}

TEST_F(BindingTest, DestroyedTargetsAreSkipped) {
  PlayAlone(AnimationClipBuilder("swing")
                .Loop()
                .Position("arm", 0, {})
                .Position("arm", 1, {4, 0, 0})
                .Scale("body", 0, {2, 2, 2}));
  Frames(2);
  // The object goes away during the frames below, so `arm` must not be used after them.
  Object::Destroy(&arm->Owner());
  Frames(2);
  EXPECT_EQ(body->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace Engine
