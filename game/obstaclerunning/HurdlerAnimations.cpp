/*
 * Keys the run, jump and fall clips in code and joins them with an idle clip into one animator
 * graph. Run, Jump and Fall all write keys through Upper and Limbs, so a change in either helper
 * reaches all three clips. Build wires the states by the parameters isRunning, jump and fall, and
 * Controller hands out the result.
 */
#include "game/obstaclerunning/HurdlerAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

constexpr float kHipHeight = 0.9f;
// The pupils look the way he runs.
constexpr Vector3 kLookAhead{0.07f, 0.02f, 0};

AnimationClipBuilder& Upper(AnimationClipBuilder& clip, float time, Vector3 offset,
                            Interpolation interpolation = Interpolation::Linear) {
  return FlumoPoses::MoveUpper(clip, time, offset, interpolation, kLookAhead);
}

// Mirrors one angle over a pair of parts: the first name gets +degrees and the second -degrees, so
// swapping the names flips the pose. Jump and Fall pass arm_right first, so 60 there means right
// +60 and left -60.
AnimationClipBuilder& Limbs(AnimationClipBuilder& clip, const char* left, const char* right,
                            float time, float degrees) {
  return clip.Euler(left, time, {0, 0, degrees}, Interpolation::Smooth)
      .Euler(right, time, {0, 0, -degrees}, Interpolation::Smooth);
}

// On the spot: legs and arms swing in turn, the body bobs twice a stride.
std::shared_ptr<const Engine::AnimationClip> Run() {
  AnimationClipBuilder clip("run");
  constexpr float kStride = 0.44f;
  // Three keys half a stride apart, at 0, 0.22 and 0.44 s, swing 32, -32 and 32 degrees. The last
  // equals the first, so the loop closes without a jerk. The arms get the opposite sign and swing
  // wider, 38.4 degrees against 32.
  for (int i = 0; i <= 2; ++i) {
    const float at = static_cast<float>(i) * kStride / 2;
    const float swing = i == 1 ? -32.0f : 32.0f;
    Limbs(clip, "leg_left", "leg_right", at, swing);
    Limbs(clip, "arm_left", "arm_right", at, -swing * 1.2f);
  }
  // Five keys 0.11 s apart; the odd ones lift the body by 0.07, and the last returns to 0, where
  // the loop begins again.
  for (int i = 0; i <= 4; ++i)
    Upper(clip, static_cast<float>(i) * kStride / 4, {0, i % 2 == 1 ? 0.07f : 0, 0},
          Interpolation::Smooth);
  clip.Active("mouth_talk", 0, true).Active("mouth_idle", 0, false);
  return clip.Length(kStride).Loop().Build();
}

// Up he goes, legs tucked and arms high, and stretches for the landing.
std::shared_ptr<const Engine::AnimationClip> Jump() {
  AnimationClipBuilder clip("jump");
  const float length = HurdlerAnimations::JUMP_LENGTH;
  clip.Euler("leg_left", 0, {0, 0, -10}, Interpolation::Smooth)
      .Euler("leg_left", 0.15f, {0, 0, -48}, Interpolation::Smooth)
      .Euler("leg_left", length - 0.1f, {0, 0, -40}, Interpolation::Smooth)
      .Euler("leg_left", length, {0, 0, 0})
      .Euler("leg_right", 0, {0, 0, 10}, Interpolation::Smooth)
      .Euler("leg_right", 0.15f, {0, 0, 48}, Interpolation::Smooth)
      .Euler("leg_right", length - 0.1f, {0, 0, 40}, Interpolation::Smooth)
      .Euler("leg_right", length, {0, 0, 0});
  Limbs(clip, "arm_right", "arm_left", 0, 60);
  Limbs(clip, "arm_right", "arm_left", 0.18f, 150);
  Limbs(clip, "arm_right", "arm_left", length, 40);
  Upper(clip, 0, {0, 0.1f, 0});
  clip.Active("mouth_talk", 0, true).Active("mouth_idle", 0, false);
  return clip.Length(length).Build();
}

// Bump: down on his bottom, eyes shut, stars circling; he gets up as the world runs again.
std::shared_ptr<const Engine::AnimationClip> Fall() {
  AnimationClipBuilder clip("fall");
  const float length = HurdlerAnimations::FALL_LENGTH;
  constexpr float kDown = 0.2f;
  // He starts to rise at 2.65 s of the 3 s clip. FALL_LENGTH equals STOP_DURATION in
  // HeroObstaclesController; change them together, or he is up too early or too late for the
  // restart.
  const float up = length - 0.35f;
  Upper(clip, 0, {0, 0.15f, 0}, Interpolation::Smooth);
  Upper(clip, kDown, {0, -kHipHeight, 0}, Interpolation::Smooth);
  Upper(clip, kDown + 0.12f, {0, -kHipHeight + 0.06f, 0}, Interpolation::Smooth);
  Upper(clip, up, {0, -kHipHeight, 0}, Interpolation::Smooth);
  Upper(clip, length, {0, 0, 0});
  Limbs(clip, "arm_right", "arm_left", 0, 90);
  Limbs(clip, "arm_right", "arm_left", kDown, 35);
  Limbs(clip, "arm_right", "arm_left", up, 35);
  Limbs(clip, "arm_right", "arm_left", length, 0);
  clip.Position("legs_seated", 0, {0, kHipHeight - 0.3f, 0})
      .Position("legs_seated", kDown, {0, 0, 0})
      .Position("legs_seated", up, {0, 0, 0})
      .Position("legs_seated", length, {0, kHipHeight, 0});
  // The standing legs and legs_seated trade places at the same instant, 2.95 s, so the clip shows
  // one pair at a time.
  for (const char* leg : {"leg_left", "leg_right"})
    clip.Active(leg, 0, false).Active(leg, length - 0.05f, true);
  // The stars show from 0.2 to 2.65 s and turn by -720 degrees in that span, two full rounds.
  clip.Active("legs_seated", 0, true)
      .Active("legs_seated", length - 0.05f, false)
      .Active("eyelids_closed", 0, true)
      .Active("eyelids_closed", up, false)
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false)
      .Active("dizzy", 0, false)
      .Active("dizzy", kDown, true)
      .Active("dizzy", up, false)
      .Euler("dizzy", kDown, {0, 0, 0})
      .Euler("dizzy", up, {0, 0, -720});
  return clip.Length(length).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", FlumoPoses::Idle(false))
      .AddState("run", Run())
      .AddState("jump", Jump())
      .AddState("fall", Fall());
  controller->AddTransition("idle", "run").WhenBool("isRunning", true).CrossFade(0.1f);
  controller->AddTransition("run", "idle").WhenBool("isRunning", false).CrossFade(0.2f);
  // An obstacle can hit him on the ground or in the air, so both states lead to fall; idle has no
  // edge to fall or jump.
  for (const char* from : {"run", "jump"})
    controller->AddTransition(from, "fall").WhenTrigger("fall").CrossFade(0.05f);
  controller->AddTransition("run", "jump").WhenTrigger("jump").CrossFade(0.05f);
  controller->AddTransition("jump", "run").CrossFade(0.08f);
  controller->AddTransition("fall", "run").CrossFade(0.1f);
  return controller;
}

}  // namespace

// The static local builds the graph on the first call; later calls return the same const object.
std::shared_ptr<const Engine::AnimatorController> HurdlerAnimations::Controller() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
