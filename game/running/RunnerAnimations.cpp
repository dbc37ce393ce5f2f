/*
 * Builds the treadmill fall clip and joins it with idle and run clips from FlumoPoses into one
 * animator graph. The graph is steered by the bool isRunning and the trigger fall, the same names
 * HeroController sets on its animator.
 */
#include "game/running/RunnerAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

// The rig's joints (assets/Sprites/Characters/Flumo/rig.json).
// Seated, he rests on his hips.
constexpr float kHipHeight = 0.9f;

// Arms against the legs, puffing as he goes.
constexpr FlumoPoses::RunStyle kRun{32, -38, 0.2f, 0.09f, {0.06f, 0.02f, 0}, true};

// Up in the air, down on his bottom with a bounce, eyes shut; then back on his feet.
std::shared_ptr<const Engine::AnimationClip> Fall() {
  AnimationClipBuilder clip("fall");
  // He rises to 0.35 at 0.14 s, lands at -0.9 at 0.32 s, bounces to -0.78 and stays at -0.9 from
  // 0.52 to 0.85 s; then he overshoots to 0.1 and settles at 0.
  clip.Position("", 0, {0, 0, 0}, Interpolation::Smooth)
      .Position("", 0.14f, {0, 0.35f, 0})
      .Position("", 0.32f, {0, -kHipHeight, 0}, Interpolation::Smooth)
      .Position("", 0.42f, {0, -kHipHeight + 0.12f, 0}, Interpolation::Smooth)
      .Position("", 0.52f, {0, -kHipHeight, 0})
      .Position("", 0.85f, {0, -kHipHeight, 0}, Interpolation::Smooth)
      .Position("", 1.05f, {0, 0.1f, 0}, Interpolation::Smooth)
      .Position("", 1.15f, {0, 0, 0})
      .Euler("", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("", 0.14f, {0, 0, 14}, Interpolation::Smooth)
      .Euler("", 0.32f, {0, 0, -6}, Interpolation::Smooth)
      .Euler("", 0.52f, {0, 0, 0});
  // The standing legs vanish at 0.32 s, the moment of landing, and return at 0.9 s, just after he
  // starts to rise. legs_seated below uses the same two times; move them together, or he shows two
  // pairs of legs or none.
  for (const char* leg : {"leg_left", "leg_right"})
    clip.Active(leg, 0, true).Active(leg, 0.32f, false).Active(leg, 0.9f, true);
  clip.Active("legs_seated", 0, false)
      .Active("legs_seated", 0.32f, true)
      .Active("legs_seated", 0.9f, false)
      .Euler("arm_left", 0, {0, 0, -60}, Interpolation::Smooth)
      .Euler("arm_right", 0, {0, 0, 60}, Interpolation::Smooth)
      .Euler("arm_left", 0.32f, {0, 0, -20}, Interpolation::Smooth)
      .Euler("arm_right", 0.32f, {0, 0, 20}, Interpolation::Smooth)
      .Euler("arm_left", 0.52f, {0, 0, 0})
      .Euler("arm_right", 0.52f, {0, 0, 0})
      .Active("eyelids_closed", 0.3f, true)
      .Active("eyelids_closed", 0.75f, false)
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false);
  FlumoPoses::Look(clip, 0, {0, 0.07f, 0});
  // The length matches the last position key, so the clip ends as he settles on his feet.
  return clip.Length(1.15f).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", FlumoPoses::Idle())
      .AddState("run", FlumoPoses::Run(kRun))
      .AddState("fall", Fall());
  controller->AddTransition("idle", "run").WhenBool("isRunning", true).CrossFade(0.1f);
  controller->AddTransition("run", "idle").WhenBool("isRunning", false).CrossFade(0.2f);
  for (const char* from : {"idle", "run"})
    controller->AddTransition(from, "fall").WhenTrigger("fall").CrossFade(0.05f);
  // Two ways out, chosen by isRunning: if HeroController::EndGame clears the bool while he is
  // down, he goes on to idle instead of run.
  controller->AddTransition("fall", "run").WhenBool("isRunning", true).ExitTime().CrossFade(0.1f);
  controller->AddTransition("fall", "idle").WhenBool("isRunning", false).ExitTime().CrossFade(0.2f);
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> RunnerAnimations::Controller() {
  // Built on the first call; later calls share the same const graph.
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
