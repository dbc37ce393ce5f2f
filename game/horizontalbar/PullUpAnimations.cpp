/*
 * Keys the bar clips and links them into a graph that runs from stand through jump to hang, loops
 * between hang and lift, and leaves by jumpOut to landed. Arms and Legs write matching keys for
 * both limbs, and clips that follow each other share the hanging pose at their joins. The graph is
 * built on the first call to Controller and then reused.
 */
#include "game/horizontalbar/PullUpAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

constexpr Vector3 kHang = PullUpAnimations::HANGING;
// The root at the top of a pull-up: 0.7 + 0.95 = 1.65 above where he stands.
constexpr Vector3 kUp = kHang + Vector3{0, 0.95f, 0};
// Hanging, the arms stretch to reach the bar; up, they bend beside the chin.
constexpr float kArmsHanging = 150;
constexpr float kStretch = 1.9f;
constexpr float kArmsUp = 105;
constexpr float kBent = 0.9f;

// Raises both arms by mirrored angles and stretches them along their own length. Using the same
// times as the root's keys keeps the hands near the bar while the body moves.
AnimationClipBuilder& Arms(AnimationClipBuilder& clip, float time, float raised, float length,
                           Interpolation interpolation = Interpolation::Smooth) {
  return clip.Euler("arm_left", time, {0, 0, -raised}, interpolation)
      .Euler("arm_right", time, {0, 0, raised}, interpolation)
      .Scale("arm_left", time, {1, length, 1}, interpolation)
      .Scale("arm_right", time, {1, length, 1}, interpolation);
}

// Both legs get the same sign, unlike the arms, so they swing to one side together.
AnimationClipBuilder& Legs(AnimationClipBuilder& clip, float time, float swing) {
  return clip.Euler("leg_left", time, {0, 0, swing}, Interpolation::Smooth)
      .Euler("leg_right", time, {0, 0, swing}, Interpolation::Smooth);
}

// Serves both stand and landed, so it keys the arms and legs back to rest as well as the root.
std::shared_ptr<const Engine::AnimationClip> Stand() {
  AnimationClipBuilder clip("stand");
  clip.Position("", 0, {0, 0, 0});
  Arms(clip, 0, 0, 1);
  Legs(clip, 0, 0);
  clip.Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", 1.2f, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", 2.4f, {1, 1, 1});
  return clip.Length(2.4f).Loop().Build();
}

// Hanging, the legs swinging to and fro; its speed follows the effort bar.
std::shared_ptr<const Engine::AnimationClip> Hang() {
  AnimationClipBuilder clip("hang");
  clip.Position("", 0, kHang);
  Arms(clip, 0, kArmsHanging, kStretch);
  Legs(clip, 0, -10);
  Legs(clip, 0.6f, 10);
  // Repeats the first key so that the loop closes without a jerk.
  Legs(clip, 1.2f, -10);
  clip.Active("eyelids_half", 0, true);
  return clip.Length(1.2f).Loop().Build();
}

// He rises past the hanging height to 0.85 at 0.3 s, with the arms already at full stretch, then
// sinks to 0.7.
std::shared_ptr<const Engine::AnimationClip> Jump() {
  AnimationClipBuilder clip("jump");
  clip.Position("", 0, {0, 0, 0}, Interpolation::Smooth)
      .Position("", 0.3f, kHang + Vector3{0, 0.15f, 0}, Interpolation::Smooth)
      .Position("", 0.45f, kHang);
  Arms(clip, 0, 0, 1);
  Arms(clip, 0.3f, kArmsHanging, kStretch);
  return clip.Length(0.45f).Build();
}

// Up in 0.4 s, held for 0.2 s, down in 0.3 s. The first and last keys are the hanging pose, so the
// clip fits between two stretches of hang.
std::shared_ptr<const Engine::AnimationClip> Lift() {
  AnimationClipBuilder clip("lift");
  clip.Position("", 0, kHang, Interpolation::Smooth)
      .Position("", 0.4f, kUp, Interpolation::Smooth)
      .Position("", 0.6f, kUp, Interpolation::Smooth)
      .Position("", 0.9f, kHang);
  Arms(clip, 0, kArmsHanging, kStretch);
  Arms(clip, 0.4f, kArmsUp, kBent);
  Arms(clip, 0.6f, kArmsUp, kBent);
  Arms(clip, 0.9f, kArmsHanging, kStretch);
  Legs(clip, 0, 0);
  clip.Active("mouth_talk", 0.3f, true)
      .Active("mouth_idle", 0.3f, false)
      .Active("mouth_talk", 0.7f, false)
      .Active("mouth_idle", 0.7f, true);
  return clip.Length(0.9f).Build();
}

// The feet are down at 0.35 s, while the arms take until 0.6 s to drop, which softens the landing.
std::shared_ptr<const Engine::AnimationClip> JumpOut() {
  AnimationClipBuilder clip("jumpOut");
  clip.Position("", 0, kHang, Interpolation::Smooth).Position("", 0.35f, {0, 0, 0});
  Arms(clip, 0, kArmsHanging, kStretch);
  Arms(clip, 0.35f, 30, 1);
  Arms(clip, 0.6f, 0, 1);
  Legs(clip, 0.35f, 0);
  clip.Active("eyelids_closed", 0.4f, true);
  return clip.Length(0.6f).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("stand", Stand())
      .AddState("jump", Jump())
      .AddState("hang", Hang())
      .AddState("lift", Lift())
      .AddState("jumpOut", JumpOut())
      .AddState("landed", Stand());
  controller->AddTransition("stand", "jump").WhenTrigger("horizontalBarJump");
  controller->AddTransition("jump", "hang");
  // Only hang leads to lift, so a pull-up starts from the hanging pose.
  controller->AddTransition("hang", "lift").WhenTrigger("horizontalBarMakeLift");
  controller->AddTransition("lift", "hang");
  for (const char* up : {"jump", "hang", "lift"})
    controller->AddTransition(up, "jumpOut").WhenTrigger("horizontalBarJumpOut").CrossFade(0.1f);
  // landed plays the same clip as stand but has no transitions, so a late jump trigger cannot send
  // him up again.
  controller->AddTransition("jumpOut", "landed");
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> PullUpAnimations::Controller() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
