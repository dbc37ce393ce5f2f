/*
 * Builds the trainer's clips in code and joins them into one state graph. Each clip is a list of
 * timed keys on named parts of the rig, and the triggers set by TrainerController choose which
 * clip plays. The graph is made on first use and then handed out as shared, read-only data.
 */
#include "game/shell/TrainerAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;

// The rig's joints (assets/Sprites/Characters/Trainer/rig.json).
constexpr Engine::Vector3 kWhistleRest{-0.08f, 2.04f, 0};
constexpr Engine::Vector3 kMouth{0, 2.56f, 0};
constexpr float kWhistleLength = 1.4f;  // the whistle sound starts 0.5 s in and lasts 0.85 s
constexpr float kMouthFlap = 0.14f;

// The first and last scale keys are equal, so the loop has no jump; the blink lasts 0.15 s, from
// 2.8 to 2.95.
std::shared_ptr<const Engine::AnimationClip> Idle() {
  return AnimationClipBuilder("idle")
      .Scale("body", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("body", 1.5f, {1.02f, 1.03f, 1}, Interpolation::Smooth)
      .Scale("body", 3, {1, 1, 1})
      .Active("eyelids_closed", 0, false)
      .Active("eyelids_closed", 2.8f, true)
      .Active("eyelids_closed", 2.95f, false)
      .Length(3)
      .Loop()
      .Build();
}

// The whistle is at the mouth by 0.3 s, ahead of the sound at 0.5 s. Whistle and arm both end
// where they began, which suits the return to idle.
std::shared_ptr<const Engine::AnimationClip> WhistleClip() {
  return AnimationClipBuilder(TrainerAnimations::WHISTLE_CLIP)
      .Position("whistle", 0, kWhistleRest, Interpolation::Smooth)
      .Position("whistle", 0.3f, kMouth)
      .Position("whistle", 1.2f, kMouth, Interpolation::Smooth)
      .Position("whistle", kWhistleLength, kWhistleRest)
      .Euler("arm_right", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("arm_right", 0.35f, {0, 0, 150})
      .Euler("arm_right", 0.7f, {0, 0, 135}, Interpolation::Smooth)
      .Euler("arm_right", 1.05f, {0, 0, 150}, Interpolation::Smooth)
      .Euler("arm_right", kWhistleLength, {0, 0, 0})
      .Active("mouth_idle", 0, false)
      .Active("mouth_idle", 1.25f, true)
      .Active("eyelids_half", 0.45f, true)
      .Active("eyelids_half", 1.3f, false)
      .Scale("head", 0.5f, {1, 1, 1})
      .Scale("head", 0.7f, {1.05f, 1.02f, 1})
      .Scale("head", 1.2f, {1, 1, 1})
      .Length(kWhistleLength)
      .Build();
}

// Mouth open and closed in turn; standing, the left arm explains along.
std::shared_ptr<const Engine::AnimationClip> Talking(const char* name, bool gesture) {
  AnimationClipBuilder clip(name);
  // Even flaps open the mouth and odd ones close it. The count must stay even: flap 7 is closed,
  // so the loop restarts with an open mouth and the rhythm holds. Eight flaps of 0.14 s make 1.12
  // s, and the nod peaks halfway, at 0.56 s.
  for (int flap = 0; flap < 8; ++flap) {
    const float at = static_cast<float>(flap) * kMouthFlap;
    clip.Active("mouth_talk", at, flap % 2 == 0).Active("mouth_idle", at, flap % 2 != 0);
  }
  clip.Euler("head", 0, {0, 0, 0}, Interpolation::Smooth)
      .Euler("head", 0.56f, {0, 0, 3}, Interpolation::Smooth)
      .Euler("head", 8 * kMouthFlap, {0, 0, 0});
  if (gesture)
    clip.Euler("arm_left", 0, {0, 0, 0}, Interpolation::Smooth)
        .Euler("arm_left", 0.56f, {0, 0, -35}, Interpolation::Smooth)
        .Euler("arm_left", 8 * kMouthFlap, {0, 0, 0});
  return clip.Length(8 * kMouthFlap).Loop().Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", Idle())
      .AddState("whistle", WhistleClip())
      .AddState("talkingIdle", Talking("talkingIdle", true))
      .AddState("talking", Talking("talking", false));
  controller->AddAnyStateTransition("whistle").WhenTrigger("whistle");
  controller->AddAnyStateTransition("talkingIdle").WhenTrigger("talkingIdle").CrossFade(0.1f);
  controller->AddAnyStateTransition("talking").WhenTrigger("talking").CrossFade(0.1f);
  // No trigger is named here, unlike the talking loops, which go on until "talkingIdleStop".
  controller->AddTransition("whistle", "idle").CrossFade(0.1f);
  // Both loops leave on the same trigger, so the code that stops a line need not know which one is
  // playing.
  for (const char* talk : {"talkingIdle", "talking"})
    controller->AddTransition(talk, "idle").WhenTrigger("talkingIdleStop").CrossFade(0.15f);
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> TrainerAnimations::Controller() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
