/*
 * Keys the bike clips by hand and wires them into one state graph that callers of Controller
 * share. Seated gives Ride and Stroke the same root and arm pose, so Flumo stays on the saddle
 * when those states change. Each push is a one-shot clip that returns to ride without a trigger,
 * and done has no way out.
 */
#include "game/exercisebike/BikeAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;

constexpr Engine::Vector3 kSeated = BikeAnimations::SEATED;
constexpr float kStroke = BikeAnimations::STROKE_LENGTH;
// Hands on the handlebar in front of him.
constexpr float kArmsForward = 35;
constexpr float kLegUp = 22;

// The arms mirror each other, so one forward angle becomes -35 on the left and 35 on the right.
AnimationClipBuilder& Seated(AnimationClipBuilder& clip) {
  return clip.Position("", 0, kSeated)
      .Euler("arm_left", 0, {0, 0, -kArmsForward})
      .Euler("arm_right", 0, {0, 0, kArmsForward});
}

std::shared_ptr<const Engine::AnimationClip> Stand() {
  AnimationClipBuilder clip("stand");
  clip.Position("", 0, {0, 0, 0});
  return clip.Length(1).Loop().Build();
}

// The root overshoots the saddle, rising to 1.1 at 0.25 s, and settles at 0.9 by 0.4 s.
std::shared_ptr<const Engine::AnimationClip> ClimbOn() {
  AnimationClipBuilder clip("climbOn");
  clip.Position("", 0, {0, 0, 0}, Interpolation::Smooth)
      .Position("", 0.25f, kSeated + Engine::Vector3{0, 0.2f, 0}, Interpolation::Smooth)
      .Position("", 0.4f, kSeated);
  return clip.Length(0.4f).Build();
}

// The belly is back at scale 1 at 2 s, where it began, so the loop has no visible seam.
std::shared_ptr<const Engine::AnimationClip> Ride(const char* name, bool happy) {
  AnimationClipBuilder clip(name);
  Seated(clip)
      .Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", 1, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", 2, {1, 1, 1});
  if (happy) clip.Active("eyelids_closed", 0, true);
  return clip.Length(2).Loop().Build();
}

// Half a turn: the pushing leg goes down, the other comes up, and Flumo leans into it.
std::shared_ptr<const Engine::AnimationClip> Stroke(const char* name, bool left) {
  AnimationClipBuilder clip(name);
  Seated(clip);
  // Left turns the crank from 0 to -180 and right from -180 to -360, which looks like 0 again, so
  // alternating strokes join up. The legs likewise start each stroke at the angle where the
  // opposite one left them.
  const float from = left ? 0.0f : -180.0f;
  const float up = left ? kLegUp : -kLegUp;
  clip.Euler("crank", 0, {0, 0, from}, Interpolation::Linear)
      .Euler("crank", kStroke, {0, 0, from - 180})
      .Euler("leg_left", 0, {0, 0, -up}, Interpolation::Smooth)
      .Euler("leg_left", kStroke, {0, 0, up})
      .Euler("leg_right", 0, {0, 0, -up}, Interpolation::Smooth)
      .Euler("leg_right", kStroke, {0, 0, up})
      .Euler("body", kStroke * 0.5f, {0, 0, left ? 4.0f : -4.0f}, Interpolation::Smooth)
      .Euler("body", kStroke, {0, 0, 0})
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false);
  return clip.Length(kStroke).Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("stand", Stand())
      .AddState("climbOn", ClimbOn())
      .AddState("ride", Ride("ride", false))
      .AddState("pedalLeft", Stroke("pedalLeft", true))
      .AddState("pedalRight", Stroke("pedalRight", false))
      .AddState("done", Ride("done", true));
  controller->AddTransition("stand", "climbOn").WhenTrigger("vehicleStart");
  controller->AddTransition("climbOn", "ride");
  // climbOn and the strokes themselves are included, so a push can cut in before the current clip
  // has finished.
  for (const char* on : {"climbOn", "ride", "pedalLeft", "pedalRight"}) {
    controller->AddTransition(on, "pedalLeft").WhenTrigger("vehicleLeft");
    controller->AddTransition(on, "pedalRight").WhenTrigger("vehicleRight");
    controller->AddTransition(on, "done").WhenTrigger("vehicleStop").CrossFade(0.2f);
  }
  controller->AddTransition("pedalLeft", "ride");
  controller->AddTransition("pedalRight", "ride");
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BikeAnimations::Controller() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
