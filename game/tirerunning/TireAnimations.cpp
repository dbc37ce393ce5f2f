/*
 * Builds Flumo's clips for the tire level from small helpers that key the body height, arms and
 * legs, then joins them into a state graph. JumpingProcess moves the hero through the world and
 * sets the triggers, while these clips only pose his parts, so their times have to fit its delays.
 * A hop plays "jump" and returns to "idle"; a gap plays "fall" and then loops "muddy" until the
 * next hop.
 */
#include "game/tirerunning/TireAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

// Sitting in the puddle: the hips this far down.
constexpr float kSunk = -0.78f;

// Everything above the legs moved by `dy`.
AnimationClipBuilder& Lower(AnimationClipBuilder& clip, float time, float dy,
                            Interpolation interpolation = Interpolation::Smooth) {
  // Seated, he rests on his hips (assets/Sprites/Characters/Flumo/rig.json).
  clip.Position("legs_seated", time, Vector3{0, 0.9f + dy, 0}, interpolation);
  return FlumoPoses::MoveUpper(clip, time, {0, dy, 0}, interpolation);
}

// The sides mirror each other, so one angle serves both arms; a negative value swings them the
// opposite way, as in the crouch of the jump.
AnimationClipBuilder& Arms(AnimationClipBuilder& clip, float time, float raised) {
  return clip.Euler("arm_left", time, {0, 0, -raised}, Interpolation::Smooth)
      .Euler("arm_right", time, {0, 0, raised}, Interpolation::Smooth);
}

AnimationClipBuilder& Legs(AnimationClipBuilder& clip, float time, float spread) {
  return clip.Euler("leg_left", time, {0, 0, -spread}, Interpolation::Smooth)
      .Euler("leg_right", time, {0, 0, spread}, Interpolation::Smooth);
}

std::shared_ptr<const Engine::AnimationClip> Idle() {
  AnimationClipBuilder clip("idle");
  clip.Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", 1, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", 2, {1, 1, 1})
      .Active("eyelids_closed", 0, false)
      .Active("eyelids_closed", 1.8f, true)
      .Active("eyelids_closed", 1.95f, false);
  // The arms return to 8 degrees at 2 s, where the loop starts again, so there is no jerk.
  Arms(clip, 0, 8);
  Arms(clip, 1, 14);
  Arms(clip, 2, 8);
  return clip.Length(2).Loop().Build();
}

// Crouch for the take-off, arms up through the air, a squash on landing.
std::shared_ptr<const Engine::AnimationClip> Jump() {
  AnimationClipBuilder clip("jump");
  // The crouch is deepest at 0.18 s, just before JumpingProcess lifts him at 0.2 s. Its glide in x
  // ends at 0.63 s, and the squash follows at 0.68 s. Changing TAKE_OFF or HOP_DURATION means
  // moving these keys too.
  Lower(clip, 0, 0);
  Lower(clip, 0.18f, -0.12f);
  Lower(clip, 0.3f, 0.04f);
  Lower(clip, 0.6f, 0);
  Lower(clip, 0.68f, -0.1f);
  Lower(clip, 0.85f, 0);
  Arms(clip, 0, 8);
  Arms(clip, 0.18f, -20);
  Arms(clip, 0.32f, 120);
  Arms(clip, 0.58f, 100);
  Arms(clip, 0.72f, 30);
  Arms(clip, 0.85f, 8);
  Legs(clip, 0, 0);
  Legs(clip, 0.3f, 22);
  Legs(clip, 0.58f, 6);
  Legs(clip, 0.7f, 0);
  clip.Active("mouth_talk", 0.25f, true)
      .Active("mouth_idle", 0.25f, false)
      .Active("mouth_talk", 0.7f, false)
      .Active("mouth_idle", 0.7f, true);
  return clip.Length(0.85f).Build();
}

// Slips into the puddle and sits down in it, arms flung up.
std::shared_ptr<const Engine::AnimationClip> Fall() {
  AnimationClipBuilder clip("fall");
  Lower(clip, 0, 0);
  Lower(clip, 0.35f, kSunk + 0.1f);
  Lower(clip, 0.5f, kSunk);
  Arms(clip, 0, 30);
  Arms(clip, 0.35f, 150);
  Arms(clip, 0.5f, 110);
  Legs(clip, 0, 30);
  // The standing legs give way to the seated pair while he is still sinking. Lower has keyed the
  // seated legs from time 0, so they appear at the right height.
  clip.Active("leg_left", 0.3f, false)
      .Active("leg_right", 0.3f, false)
      .Active("legs_seated", 0.3f, true)
      .Active("eyelids_closed", 0, true)
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false);
  return clip.Length(0.5f).Build();
}

// Sitting in the mud, laughing and wobbling, until the next hop.
std::shared_ptr<const Engine::AnimationClip> Muddy() {
  AnimationClipBuilder clip("muddy");
  // One key holds the depth at which "fall" ends, so the hips do not shift between the two clips.
  Lower(clip, 0, kSunk, Interpolation::Linear);
  clip.Euler("body", 0, {0, 0, -4}, Interpolation::Smooth)
      .Euler("body", 0.4f, {0, 0, 4}, Interpolation::Smooth)
      .Euler("body", 0.8f, {0, 0, -4})
      .Euler("head", 0, {0, 0, -6}, Interpolation::Smooth)
      .Euler("head", 0.4f, {0, 0, 6}, Interpolation::Smooth)
      .Euler("head", 0.8f, {0, 0, -6})
      .Active("leg_left", 0, false)
      .Active("leg_right", 0, false)
      .Active("legs_seated", 0, true)
      .Active("eyelids_half", 0, true)
      .Active("mouth_talk", 0, true)
      .Active("mouth_idle", 0, false);
  Arms(clip, 0, 100);
  Arms(clip, 0.4f, 130);
  Arms(clip, 0.8f, 100);
  return clip.Length(0.8f).Loop().Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", Idle())
      .AddState("jump", Jump())
      .AddState("fall", Fall())
      .AddState("muddy", Muddy());
  // A hop can begin before the last clip is over: at 60 frames a second it takes 0.2 s, 15 frames
  // and 0.3 s, about 0.75 s against 0.85 s. Without the self transition that trigger could not
  // restart the clip.
  controller->AddAnyStateTransition("jump").WhenTrigger("jump_normal").CanTransitionToSelf();
  // Comes 0.1 s after the hop into a gap has started "jump", so it has to cut that clip short.
  controller->AddAnyStateTransition("fall").WhenTrigger("fall").CrossFade(0.05f);
  controller->AddTransition("jump", "idle").CrossFade(0.1f);
  // Follows without a trigger; "jump_normal" from the climb-out hop then ends the loop.
  controller->AddTransition("fall", "muddy");
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> TireAnimations::Controller() {
  // Built on the first call and kept, so later calls share the same graph.
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
