/*
 * Builds every clip for the hero and his barbell and joins them into one state graph. Triggers set
 * by the game lead from idle through ready and tremor to lift, then to hold and the two walks; the
 * stop trigger ends in drop once the bar is up and in letGo before that. The clips take their bar
 * positions from the same header constants, so one ends where the next begins. Controller hands
 * the same finished graph to each caller.
 */
#include "game/weightlifting/BarbellAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

constexpr Vector3 kBarLow = BarbellAnimations::BAR_ON_FLOOR;
constexpr Vector3 kBarHigh = BarbellAnimations::BAR_OVERHEAD;
constexpr float kRaised = BarbellAnimations::ARMS_RAISED;
// The rig's joints (assets/Sprites/Characters/Flumo/rig.json).
constexpr Vector3 kBody{0, 1.22f, 0};

// Keys both arms at one time with mirrored angles, so a single number sets the pose: raised 45
// gives the left arm z -45 and the right arm z 45. A negative value turns both arms the other way.
// Returns the clip so that calls can be chained.
AnimationClipBuilder& Arms(AnimationClipBuilder& clip, float time, float raised,
                           Interpolation interpolation = Interpolation::Linear) {
  return clip.Euler("arm_left", time, {0, 0, -raised}, interpolation)
      .Euler("arm_right", time, {0, 0, raised}, interpolation);
}

// Bent a little over the bar, eyes on it.
std::shared_ptr<const Engine::AnimationClip> Ready() {
  AnimationClipBuilder clip("ready");
  FlumoPoses::Look(clip, 0, {0, -0.07f, 0});
  // The first and last body keys are equal, so the loop restarts at 1.2 without a jump.
  clip.Position("body", 0, kBody + Vector3{0, -0.04f, 0}, Interpolation::Smooth)
      .Position("body", 0.6f, kBody + Vector3{0, -0.08f, 0}, Interpolation::Smooth)
      .Position("body", 1.2f, kBody + Vector3{0, -0.04f, 0})
      .Active("eyelids_half", 0, true);
  Arms(clip, 0, -8);
  return clip.Length(1.2f).Loop().Build();
}

// Pulls: the bar leaves the floor a little and shakes, the face strains.
std::shared_ptr<const Engine::AnimationClip> Tremor() {
  AnimationClipBuilder clip("tremor");
  const float lifts[] = {0, 0.16f, 0.1f, 0.2f, 0.12f, 0};
  // Six keys 0.06 apart fill the clip from 0 to 0.3, so changing the count or the spacing means
  // changing Length too. The tilt runs 0, 3, 0, -3, 0, 3 degrees.
  for (int i = 0; i < 6; ++i) {
    const float at = static_cast<float>(i) * 0.06f;
    clip.Position("barbell", at, kBarLow + Vector3{0, lifts[i], 0})
        .Euler("barbell", at, {0, 0, i % 2 == 0 ? 0.0f : (i % 4 == 1 ? 3.0f : -3.0f)});
    // The arms follow the bar's height: a lift of 0.2 gives 0.2 * 40 - 8 = 0 degrees, and a lift
    // of 0 gives -8, the angle Ready uses, so the arms match on the way in and out.
    Arms(clip, at, lifts[i] * 40 - 8);
  }
  FlumoPoses::Look(clip, 0, {0, 0.05f, 0});
  clip.Active("eyelids_half", 0, true).Active("mouth_talk", 0, true).Active("mouth_idle", 0, false);
  return clip.Length(0.3f).Build();
}

std::shared_ptr<const Engine::AnimationClip> Lift() {
  AnimationClipBuilder clip("lift");
  // The bar overshoots to 2.45 + 0.15 = 2.6 at 0.8, then settles on kBarHigh at 1, where Hold
  // picks it up.
  clip.Position("barbell", 0, kBarLow, Interpolation::Smooth)
      .Position("barbell", 0.35f, kBarLow + Vector3{0, 0.8f, 0}, Interpolation::Smooth)
      .Position("barbell", 0.8f, kBarHigh + Vector3{0, 0.15f, 0}, Interpolation::Smooth)
      .Position("barbell", 1, kBarHigh);
  Arms(clip, 0, 0, Interpolation::Smooth);
  Arms(clip, 0.35f, 45, Interpolation::Smooth);
  // The arms overshoot by 6 degrees at the same moment as the bar, which keeps the hands with it.
  Arms(clip, 0.8f, kRaised + 6, Interpolation::Smooth);
  Arms(clip, 1, kRaised);
  FlumoPoses::Look(clip, 0, {0, 0, 0});
  FlumoPoses::Look(clip, 0.8f, {0, 0.07f, 0});
  clip.Active("mouth_talk", 0.8f, true).Active("mouth_idle", 0.8f, false);
  return clip.Length(1).Build();
}

// The bar overhead, wobbling; walking moves the legs in turn and leans the bar the walking way.
std::shared_ptr<const Engine::AnimationClip> Hold(const char* name, float walk) {
  // One builder serves three states: walk is 0 for standing, -1 for left and 1 for right. The bar
  // rocks 2 degrees either side of -lean, so walking right swings it between -7 and -3, walking
  // left between 3 and 7, and standing between -2 and 2.
  AnimationClipBuilder clip(name);
  const float lean = walk * 5;
  clip.Position("barbell", 0, kBarHigh, Interpolation::Smooth)
      .Position("barbell", 0.25f, kBarHigh + Vector3{0, 0.04f, 0}, Interpolation::Smooth)
      .Position("barbell", 0.5f, kBarHigh)
      .Euler("barbell", 0, {0, 0, -lean - 2}, Interpolation::Smooth)
      .Euler("barbell", 0.25f, {0, 0, -lean + 2}, Interpolation::Smooth)
      .Euler("barbell", 0.5f, {0, 0, -lean - 2});
  Arms(clip, 0, kRaised);
  FlumoPoses::Look(clip, 0, {walk * 0.07f, 0.03f, 0});
  // Only the walks key the legs and the body. The legs swing in opposite phase, and each returns
  // to its first angle at 0.5 so the loop has no jump.
  if (walk != 0)
    clip.Euler("leg_left", 0, {0, 0, 18}, Interpolation::Smooth)
        .Euler("leg_left", 0.25f, {0, 0, -18}, Interpolation::Smooth)
        .Euler("leg_left", 0.5f, {0, 0, 18})
        .Euler("leg_right", 0, {0, 0, -18}, Interpolation::Smooth)
        .Euler("leg_right", 0.25f, {0, 0, 18}, Interpolation::Smooth)
        .Euler("leg_right", 0.5f, {0, 0, -18})
        .Euler("body", 0, {0, 0, -lean});
  clip.Active("mouth_talk", 0, true).Active("mouth_idle", 0, false);
  return clip.Length(0.5f).Loop().Build();
}

// Down it goes; a happy, tired face.
std::shared_ptr<const Engine::AnimationClip> Drop() {
  AnimationClipBuilder clip("drop");
  // Starts from the overhead position and nearly lands at 0.5, together with the arms; the last
  // 0.1 of height is left for a short settling.
  clip.Position("barbell", 0, kBarHigh, Interpolation::Smooth)
      .Position("barbell", 0.5f, kBarLow + Vector3{0, 0.1f, 0}, Interpolation::Smooth)
      .Position("barbell", 0.6f, kBarLow);
  Arms(clip, 0, kRaised, Interpolation::Smooth);
  Arms(clip, 0.5f, 0);
  clip.Active("eyelids_closed", 0.5f, true);
  return clip.Length(0.6f).Build();
}

// The bar never went up: Flumo lets go and straightens, pleased anyway.
std::shared_ptr<const Engine::AnimationClip> LetGo() {
  AnimationClipBuilder clip("letGo");
  clip.Position("body", 0, kBody + Vector3{0, -0.06f, 0}, Interpolation::Smooth)
      .Position("body", 0.4f, kBody + Vector3{0, 0.05f, 0}, Interpolation::Smooth)
      .Position("body", 0.6f, kBody);
  // Starts at the -8 degrees that Ready holds and Tremor begins and ends with.
  Arms(clip, 0, -8, Interpolation::Smooth);
  Arms(clip, 0.4f, 20, Interpolation::Smooth);
  Arms(clip, 0.6f, 0);
  clip.Active("eyelids_closed", 0.3f, true);
  return clip.Length(0.6f).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", FlumoPoses::Idle())
      .AddState("ready", Ready())
      .AddState("tremor", Tremor())
      .AddState("lift", Lift())
      .AddState("hold", Hold("hold", 0))
      .AddState("walkLeft", Hold("walkLeft", -1))
      .AddState("walkRight", Hold("walkRight", 1))
      .AddState("drop", Drop())
      .AddState("letGo", LetGo());
  controller->AddTransition("idle", "ready").WhenTrigger("barbellStart").CrossFade(0.2f);
  // These are the states before the bar goes up, and they share their exits. Idle is among them so
  // that a tap or a stop is also answered before ready is reached, and tremor leads to itself so
  // that further taps have a transition while he strains.
  for (const char* low : {"idle", "ready", "tremor"}) {
    controller->AddTransition(low, "tremor").WhenTrigger("barbell_tremor");
    controller->AddTransition(low, "lift").WhenTrigger("barbellLift");
    controller->AddTransition(low, "letGo").WhenTrigger("barbellStop").CrossFade(0.1f);
  }
  // These two have no trigger: tremor falls back to ready and lift goes on to hold without a call
  // from the game.
  controller->AddTransition("tremor", "ready").CrossFade(0.1f);
  controller->AddTransition("lift", "hold");
  // Lift is listed with the overhead states so that steering or stopping need not wait for hold.
  // Drop and letGo have no way out, so they end the graph.
  for (const char* high : {"lift", "hold", "walkLeft", "walkRight"}) {
    controller->AddTransition(high, "walkLeft").WhenTrigger("barbellMoveLeft").CrossFade(0.1f);
    controller->AddTransition(high, "walkRight").WhenTrigger("barbellMoveRight").CrossFade(0.1f);
    controller->AddTransition(high, "drop").WhenTrigger("barbellStop");
  }
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BarbellAnimations::Controller() {
  // Built on the first call and kept for the life of the program; it is const because all users
  // share it.
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
