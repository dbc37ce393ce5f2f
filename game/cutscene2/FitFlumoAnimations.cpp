/*
 * Assembles four clips and the state graph for Flumo in the closing story, once, and hands out the
 * same shared controller on each call. Idle and run swap on a bool, while the leap can cut in from
 * any state and runs on into the stand by itself. The poses are matched across that change: the
 * leap ends with its arms where the stand begins.
 */
#include "game/cutscene2/FitFlumoAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

// The rig's joints (assets/Sprites/Characters/Flumo/rig.json).
constexpr float kArmsUp = 140;
// Leap clip length in seconds. It is shorter than the jump's movement, about 0.57 s by
// SecCutSceneHero::JumpSeconds, so the change to "stand" begins before he lands.
constexpr float kLeap = 0.35f;

AnimationClipBuilder& Arms(AnimationClipBuilder& clip, float time, float left, float right,
                           Interpolation ease = Interpolation::Smooth) {
  return clip.Euler("arm_left", time, {0, 0, left}, ease)
      .Euler("arm_right", time, {0, 0, right}, ease);
}

// Quicker and longer than on the treadmill, the arms pumping with the legs.
constexpr FlumoPoses::RunStyle kRun{36, 46, 0.16f, 0.12f, {0.06f, 0.03f, 0}, false};

// Legs tucked and arms flung up on the way up, feet down again for the landing.
std::shared_ptr<const Engine::AnimationClip> Leap() {
  AnimationClipBuilder clip("jump_idle");
  clip.Euler("leg_left", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("leg_right", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("leg_left", kLeap * 0.5f, {0, 0, -28}, Interpolation::Smooth)
      .Euler("leg_right", kLeap * 0.5f, {0, 0, 28}, Interpolation::Smooth)
      .Euler("leg_left", kLeap, {0, 0, 0})
      .Euler("leg_right", kLeap, {0, 0, 0})
      .Position("", 0, {0, 0, 0})
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false);
  Arms(clip, 0, 0, 0);
  // No arm key follows, so the arms hold at 140 from 0.175 s to the end, and "stand" takes over at
  // the same angle.
  Arms(clip, kLeap * 0.5f, -kArmsUp, kArmsUp, Interpolation::Linear);
  FlumoPoses::Look(clip, 0, {0, 0.06f, 0});
  return clip.Length(kLeap).Build();
}

// Proud on the ledge: arms up, a big smile, a little sway; he blinks now and then.
std::shared_ptr<const Engine::AnimationClip> Stand() {
  AnimationClipBuilder clip("stand");
  Arms(clip, 0, -kArmsUp, kArmsUp);
  // The sway lowers the arms from 140 to 128 and back within the 1.2 s loop, in time with the
  // head's tilt.
  Arms(clip, 0.6f, -kArmsUp + 12, kArmsUp - 12);
  Arms(clip, 1.2f, -kArmsUp, kArmsUp);
  clip.Euler("head", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("head", 0.6f, {0, 0, 4}, Interpolation::Smooth)
      .Euler("head", 1.2f, {0, 0, 0})
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false)
      .Active("eyelids_closed", 0, false)
      .Active("eyelids_closed", 1.05f, true)
      .Active("eyelids_closed", 1.15f, false);
  FlumoPoses::Look(clip, 0, {0, 0, 0});
  return clip.Length(1.2f).Loop().Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", FlumoPoses::Idle(false))
      .AddState("run", FlumoPoses::Run(kRun))
      .AddState("jump_idle", Leap())
      .AddState("stand", Stand());
  controller->AddTransition("idle", "run").WhenBool("isRunning", true).CrossFade(0.1f);
  controller->AddTransition("run", "idle").WhenBool("isRunning", false).CrossFade(0.2f);
  controller->AddAnyStateTransition("jump_idle").WhenTrigger("jump_idle").CrossFade(0.05f);
  // "stand" has no transition of its own on isRunning, so the flag, still true after the jump,
  // cannot pull him back into the run.
  controller->AddTransition("jump_idle", "stand").ExitTime().CrossFade(0.1f);
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> FitFlumoAnimations::Controller() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
