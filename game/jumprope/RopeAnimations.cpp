/*
 * Builds the clips and the state graph that move Flumo and his rope. Each clip is a set of timed
 * keys on named children, partly laid down by the Arms and Rope helpers; Build joins the clips by
 * triggers and Controller hands out the one graph. The rope turns only through its vertical scale,
 * so its keys and those of the hop must stay in step.
 */
#include "game/jumprope/RopeAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

constexpr float kLength = RopeAnimations::SKIP_LENGTH;
// The arc over the head is drawn upwards; flipped and flattened it lies on the floor.
constexpr float kRopeOver = 1;
// The minus mirrors the arc below the rope's ends, and 0.48 leaves it about half as deep as the
// arc overhead is high.
constexpr float kRopeUnder = -0.48f;
constexpr float kArmsOut = 20;
constexpr float kHop = 0.35f;

// Opposite signs mirror the two arms, so one positive value lifts both alike.
AnimationClipBuilder& Arms(AnimationClipBuilder& clip, float time, float raised,
                           Interpolation interpolation = Interpolation::Smooth) {
  return clip.Euler("arm_left", time, {0, 0, -raised}, interpolation)
      .Euler("arm_right", time, {0, 0, raised}, interpolation);
}

AnimationClipBuilder& Rope(AnimationClipBuilder& clip, float time, float arc) {
  return clip.Scale("rope", time, {1, arc, 1}, Interpolation::Linear);
}

// Standing, the rope behind the heels, breathing.
std::shared_ptr<const Engine::AnimationClip> Ready(const char* name) {
  AnimationClipBuilder clip(name);
  Rope(clip, 0, kRopeUnder);
  Arms(clip, 0, kArmsOut);
  clip.Position("", 0, {0, 0, 0})
      .Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", 1, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", 2, {1, 1, 1})
      .Active("eyelids_closed", 0, false)
      .Active("eyelids_closed", 1.8f, true)
      .Active("eyelids_closed", 1.95f, false);
  return clip.Length(2).Loop().Build();
}

// One turn of the rope: over the head, down in front, under the feet while Flumo is up.
std::shared_ptr<const Engine::AnimationClip> Skip() {
  AnimationClipBuilder clip("skip");
  Rope(clip, 0, kRopeUnder);
  Rope(clip, kLength * 0.3f, kRopeOver);
  // At 0.2925 s the arc is flat, on its way from overhead to underfoot. The hop leaves the ground
  // at 0.27 s and peaks at 0.369 s, so Flumo is in the air while the arc flips below him.
  Rope(clip, kLength * 0.65f, 0);
  // Rope, arms and root end as they began, so one skip can follow another without a jump in the
  // pose.
  Rope(clip, kLength, kRopeUnder);
  Arms(clip, 0, kArmsOut);
  Arms(clip, kLength * 0.3f, kArmsOut + 8);
  Arms(clip, kLength, kArmsOut);
  clip.Position("", 0, {0, 0, 0}, Interpolation::Smooth)
      .Position("", kLength * 0.6f, {0, 0, 0}, Interpolation::Smooth)
      .Position("", kLength * 0.82f, {0, kHop, 0}, Interpolation::Smooth)
      .Position("", kLength, {0, 0, 0})
      .Euler("leg_left", kLength * 0.7f, {0, 0, -12}, Interpolation::Smooth)
      .Euler("leg_left", kLength, {0, 0, 0})
      .Euler("leg_right", kLength * 0.7f, {0, 0, 12}, Interpolation::Smooth)
      .Euler("leg_right", kLength, {0, 0, 0})
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false);
  return clip.Length(kLength).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", Ready("idle")).AddState("ready", Ready("ready"));
  controller->AddState("skip", Skip());
  controller->AddTransition("idle", "ready").WhenTrigger("ropeStart");
  controller->AddTransition("ready", "skip").WhenTrigger("ropeUnpause");
  // A pause waits for the skip under way to land; without one the next skip follows.
  controller->AddTransition("skip", "ready").WhenTrigger("ropePause").ExitTime(1);
  controller->AddTransition("skip", "skip");
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> RopeAnimations::Controller() {
  // Built on the first call and shared by all later ones; it is const, so no caller can alter it
  // for the others.
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
