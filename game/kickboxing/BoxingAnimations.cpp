/*
 * Builds Flumo's boxing clips and the graph that links them. A hit starts from the guard pose,
 * adds its own limb and body keys, then the shared Swing of the bag and Effort on the face, all on
 * one 0.45 s clock. Build lets any state jump into a hit by trigger and sends each hit back to
 * boxingIdle once it has played out.
 */
#include "game/kickboxing/BoxingAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

// The rig's joints (assets/Sprites/Characters/Flumo/rig.json).
constexpr Vector3 kBody{0, 1.22f, 0};
constexpr float kGuard = 35;
// Seconds within a hit: the blow lands at kStrike, the limb starts home after kBack and the clip
// ends at kHitLength. The inner times must stay below the length, and so must kStrike + 0.26, the
// bag's backswing in Swing.
constexpr float kHitLength = 0.45f;
constexpr float kStrike = 0.1f;
constexpr float kBack = 0.3f;

AnimationClipBuilder& Guard(AnimationClipBuilder& clip, float time) {
  return clip.Euler("arm_left", time, {0, 0, -kGuard}).Euler("arm_right", time, {0, 0, kGuard});
}

// The bag takes the blow: it swings away from Flumo and back.
AnimationClipBuilder& Swing(AnimationClipBuilder& clip, float strength) {
  // The bag holds still until the blow lands. With a strength of 12 it stands at 12 at 0.22 s, at
  // -4.2 at 0.36 s and at rest again at 0.45 s.
  return clip.Euler("bag", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("bag", kStrike, {0, 0, 0}, Interpolation::Smooth)
      .Euler("bag", kStrike + 0.12f, {0, 0, strength}, Interpolation::Smooth)
      .Euler("bag", kStrike + 0.26f, {0, 0, -strength * 0.35f}, Interpolation::Smooth)
      .Euler("bag", kHitLength, {0, 0, 0});
}

// The face is put back at 0.3 s, inside the clip, as GuardIdle keys neither mouth nor eyelids.
AnimationClipBuilder& Effort(AnimationClipBuilder& clip) {
  return clip.Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false)
      .Active("eyelids_half", 0, true)
      .Active("mouth_talk", kBack, false)
      .Active("mouth_idle", kBack, true)
      .Active("eyelids_half", kBack, false);
}

// Fists up, bouncing on his toes.
std::shared_ptr<const Engine::AnimationClip> GuardIdle() {
  AnimationClipBuilder clip("boxingIdle");
  Guard(clip, 0);
  // Position keys hold the body's full place, hence kBody in each: y goes from 1.22 to 1.17 and
  // back. The closing keys equal the opening ones, so the loop has no jerk.
  clip.Position("body", 0, kBody, Interpolation::Smooth)
      .Position("body", 0.3f, kBody + Vector3{0, -0.05f, 0}, Interpolation::Smooth)
      .Position("body", 0.6f, kBody)
      .Euler("arm_left", 0.3f, {0, 0, -kGuard - 6}, Interpolation::Smooth)
      .Euler("arm_right", 0.3f, {0, 0, kGuard + 6}, Interpolation::Smooth);
  Guard(clip, 0.6f);
  return clip.Length(0.6f).Loop().Build();
}

std::shared_ptr<const Engine::AnimationClip> Punch(const char* name, float raised, float swing) {
  AnimationClipBuilder clip(name);
  Guard(clip, 0);
  // Only the right arm strikes; the left keeps its guard key. With raised at 84 the arm goes 35,
  // 84, 76 and back to 35.
  clip.Euler("arm_right", kStrike, {0, 0, raised}, Interpolation::Smooth)
      .Euler("arm_right", kBack, {0, 0, raised - 8}, Interpolation::Smooth)
      .Euler("arm_right", kHitLength, {0, 0, kGuard})
      .Euler("body", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("body", kStrike, {0, 0, -6}, Interpolation::Smooth)
      .Euler("body", kHitLength, {0, 0, 0});
  Swing(clip, swing);
  Effort(clip);
  return clip.Length(kHitLength).Build();
}

std::shared_ptr<const Engine::AnimationClip> Kick(const char* name, float raised, float swing) {
  AnimationClipBuilder clip(name);
  Guard(clip, 0);
  // With raised at 98 the leg goes 0, 98, 88, 0, while the left arm swings out from 35 to 60.
  clip.Euler("leg_right", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("leg_right", kStrike, {0, 0, raised}, Interpolation::Smooth)
      .Euler("leg_right", kBack, {0, 0, raised - 10}, Interpolation::Smooth)
      .Euler("leg_right", kHitLength, {0, 0, 0})
      .Euler("arm_left", kStrike, {0, 0, -kGuard - 25}, Interpolation::Smooth)
      .Euler("arm_left", kHitLength, {0, 0, -kGuard})
      .Euler("body", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("body", kStrike, {0, 0, 8}, Interpolation::Smooth)
      .Euler("body", kHitLength, {0, 0, 0});
  Swing(clip, swing);
  Effort(clip);
  return clip.Length(kHitLength).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", FlumoPoses::Idle())
      .AddState("boxingIdle", GuardIdle())
      .AddState("hitOne", Kick("hitOne", 72, 9))
      .AddState("hitTwo", Punch("hitTwo", 62, 7))
      .AddState("hitThree", Punch("hitThree", 84, 8))
      .AddState("hitFour", Kick("hitFour", 98, 12));
  controller->AddTransition("idle", "boxingIdle").WhenTrigger("boxing_Idle").CrossFade(0.2f);
  // These trigger texts must match the ones HitZone and FivePlusHit send.
  const struct {
    const char* state;
    const char* trigger;
  } hits[] = {{"hitOne", "boxingHitOne"},
              {"hitTwo", "boxingHitTwo"},
              {"hitThree", "boxingHitThree"},
              {"hitFour", "boxingHitFour"}};
  for (const auto& hit : hits) {
    // Any state, the hit itself included, so a new hit cuts off the one before and the same move
    // can start over.
    controller->AddAnyStateTransition(hit.state).WhenTrigger(hit.trigger).CanTransitionToSelf();
    controller->AddTransition(hit.state, "boxingIdle").ExitTime(1).CrossFade(0.05f);
  }
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BoxingAnimations::Controller() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
