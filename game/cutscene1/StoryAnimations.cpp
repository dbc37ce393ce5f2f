/*
 * Builds the keyframed clips for the first story's characters and wires them into state graphs.
 * Small helpers each key one part of a pose on a shared builder, and the clip functions combine
 * them and set length and looping. Looping clips bring limbs and body back to where they began, so
 * the repeat shows no jump. Each public method builds its controller on the first call and returns
 * that same const instance afterwards.
 */
#include "game/cutscene1/StoryAnimations.h"

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"

namespace {

using Clip = std::shared_ptr<const Engine::AnimationClip>;
using Controller = std::shared_ptr<const Engine::AnimatorController>;
using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;

constexpr Interpolation kSmooth = Interpolation::Smooth;
// Seconds per mouth change, so one opening and shutting takes 0.36 s.
constexpr float kTalkBeat = 0.18f;

// One flag drives both leg sets in opposite directions, so a clip using this shows either the
// standing pair or the seated one.
AnimationClipBuilder& Seated(AnimationClipBuilder& clip, bool seated) {
  return clip.Active("leg_left", 0, !seated)
      .Active("leg_right", 0, !seated)
      .Active("legs_seated", 0, seated);
}

AnimationClipBuilder& Mouth(AnimationClipBuilder& clip, float time, bool open) {
  return clip.Active("mouth_talk", time, open).Active("mouth_idle", time, !open);
}

// The mouth opens and shuts on every beat for `beats` beats from `from`.
AnimationClipBuilder& Chatter(AnimationClipBuilder& clip, float from, int beats) {
  // Even beats open, odd ones shut. The closing key after the loop matters for an odd count, which
  // would otherwise end open; 14 beats put it at 14 * 0.18 = 2.52 s.
  for (int i = 0; i < beats; ++i) Mouth(clip, from + static_cast<float>(i) * kTalkBeat, i % 2 == 0);
  return Mouth(clip, from + static_cast<float>(beats) * kTalkBeat, false);
}

AnimationClipBuilder& Arms(AnimationClipBuilder& clip, float time, float left, float right) {
  return clip.Euler("arm_left", time, {0, 0, left}, kSmooth)
      .Euler("arm_right", time, {0, 0, right}, kSmooth);
}

// A slow breath: the body swells a little and settles.
AnimationClipBuilder& Breathe(AnimationClipBuilder& clip, float length) {
  // First and last scale match, so a clip looped at this length breathes without a seam; at 2.4 s
  // the swell peaks at 1.2 s.
  return clip.Scale("body", 0, {1, 1, 1}, kSmooth)
      .Scale("body", length / 2, {1.02f, 1.03f, 1}, kSmooth)
      .Scale("body", length, {1, 1, 1});
}

Clip Sit(const char* name, bool book) {
  AnimationClipBuilder clip(name);
  Seated(clip, true);
  Mouth(clip, 0, false);
  Arms(clip, 0, book ? 35 : 6, book ? -35 : -6);
  if (book) clip.Active("book", 0, true);
  Breathe(clip, 2.4f);
  return clip.Length(2.4f).Loop().Build();
}

Clip BookTalk() {
  AnimationClipBuilder clip("sit_book_talk");
  // Plays once. The arms end at the reading angle of 35 and the mouth shuts just before the end,
  // so the fade back to "book" has little to blend.
  Seated(clip, true);
  clip.Active("book", 0, true);
  Arms(clip, 0, 35, -35);
  Arms(clip, 0.4f, 45, -25);
  Arms(clip, 0.8f, 35, -35);
  Chatter(clip, 0, 14);
  clip.Position("head", 0, {0, 1.68f, 0}, kSmooth)
      .Position("head", 1.2f, {0, 1.72f, 0}, kSmooth)
      .Position("head", 2.6f, {0, 1.68f, 0});
  return clip.Length(2.6f).Build();
}

Clip Stand(const char* name, bool wave) {
  AnimationClipBuilder clip(name);
  Seated(clip, false);
  Mouth(clip, 0, false);
  // Waving swings only the right arm and returns before the breathing is added.
  if (wave) {
    Arms(clip, 0, 0, 130);
    Arms(clip, 0.3f, 0, 100);
    Arms(clip, 0.6f, 0, 130);
    return clip.Length(0.6f).Loop().Build();
  }
  Arms(clip, 0, 0, 0);
  Breathe(clip, 2.4f);
  return clip.Length(2.4f).Loop().Build();
}

// Up off the bed with his arms high, down on his feet.
Clip JumpFromBed() {
  AnimationClipBuilder clip("jumpFromBad");
  // The legs change at 0.15 s, halfway through the rise. He peaks at 0.3 s, is down at 0.6 and
  // dips 0.06 before settling. The arms start at the seated 6 and end at the standing 0, matching
  // the clips on either side.
  clip.Active("legs_seated", 0, true)
      .Active("legs_seated", 0.15f, false)
      .Active("leg_left", 0.15f, true)
      .Active("leg_right", 0.15f, true)
      .Position("", 0, {0, 0, 0}, kSmooth)
      .Position("", 0.3f, {0, 0.6f, 0}, kSmooth)
      .Position("", 0.6f, {0, 0, 0}, kSmooth)
      .Position("", 0.7f, {0, -0.06f, 0}, kSmooth)
      .Position("", 0.8f, {0, 0, 0});
  Arms(clip, 0, 6, -6);
  Arms(clip, 0.3f, -140, 140);
  Arms(clip, 0.8f, 0, 0);
  Mouth(clip, 0, true);
  Mouth(clip, 0.8f, false);
  return clip.Length(0.8f).Build();
}

Clip CousinIdle() {
  AnimationClipBuilder clip("idle");
  Mouth(clip, 0, false);
  Arms(clip, 0, 0, 0);
  Breathe(clip, 2.4f);
  return clip.Length(2.4f).Loop().Build();
}

Clip CousinTalk() {
  AnimationClipBuilder clip("talking");
  Chatter(clip, 0, 8);
  // Arm keys fall on every second beat, and 8 beats of 0.18 s make the 1.44 s loop, so hands and
  // mouth restart together.
  Arms(clip, 0, -30, 0);
  Arms(clip, 0.36f, -60, 0);
  Arms(clip, 0.72f, -30, 20);
  Arms(clip, 1.08f, -50, 0);
  Arms(clip, 1.44f, -30, 0);
  return clip.Length(1.44f).Loop().Build();
}

Clip CatWalk() {
  AnimationClipBuilder clip("walk");
  constexpr float kStep = 0.25f;
  for (int i = 0; i <= 2; ++i) {
    // Diagonal legs move together, against the other pair: side runs 1, -1, 1, so leg_front goes
    // 25, -25, 25 and the stride closes at 0.5 s.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const float t = static_cast<float>(i) * kStep;
    clip.Euler("leg_front", t, {0, 0, 25 * side}, kSmooth)
        .Euler("leg_back_far", t, {0, 0, 25 * side}, kSmooth)
        .Euler("leg_back", t, {0, 0, -25 * side}, kSmooth)
        .Euler("leg_front_far", t, {0, 0, -25 * side}, kSmooth)
        .Euler("tail", t, {0, 0, 10 * side}, kSmooth);
  }
  // The body is lowest when the legs are spread widest and rises 0.04 as they pass each other.
  clip.Position("body", 0, {-0.04f, 0.58f, 0}, kSmooth)
      .Position("body", kStep / 2, {-0.04f, 0.62f, 0}, kSmooth)
      .Position("body", kStep, {-0.04f, 0.58f, 0}, kSmooth)
      .Position("body", 1.5f * kStep, {-0.04f, 0.62f, 0}, kSmooth)
      .Position("body", 2 * kStep, {-0.04f, 0.58f, 0});
  return clip.Length(2 * kStep).Loop().Build();
}

// `build` is a plain function pointer, so only lambdas without captures fit.
Controller Make(void (*build)(Engine::AnimatorController&)) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  build(*controller);
  return controller;
}

}  // namespace

Controller StoryAnimations::BusRider() {
  static const Controller controller = Make([](Engine::AnimatorController& c) {
    c.AddState("book", Sit("book", true)).AddState("sit_book_talk", BookTalk());
    c.AddTransition("book", "sit_book_talk").WhenTrigger("sit_book_talk").CrossFade(0.1f);
    // Exit time needs no trigger: one request plays the talk once, then he goes back to reading.
    c.AddTransition("sit_book_talk", "book").ExitTime().CrossFade(0.2f);
  });
  return controller;
}

Controller StoryAnimations::HouseFlumo() {
  static const Controller controller = Make([](Engine::AnimatorController& c) {
    c.AddState("sit", Sit("sit", false))
        .AddState("jumpFromBad", JumpFromBed())
        .AddState("stand", Stand("stand", false));
    // The jump starts only from "sit"; the any-state transition below leads back there, even from
    // mid-jump.
    c.AddTransition("sit", "jumpFromBad").WhenTrigger("jumpFromBad");
    c.AddTransition("jumpFromBad", "stand").ExitTime().CrossFade(0.1f);
    c.AddAnyStateTransition("sit").WhenTrigger("sit");
  });
  return controller;
}

Controller StoryAnimations::Greeter() {
  static const Controller controller =
      Make([](Engine::AnimatorController& c) { c.AddState("wave", Stand("wave", true)); });
  return controller;
}

Controller StoryAnimations::Cousin() {
  static const Controller controller = Make([](Engine::AnimatorController& c) {
    c.AddState("idle", CousinIdle()).AddState("talking", CousinTalk());
    c.AddTransition("idle", "talking").WhenTrigger("talking").CrossFade(0.1f);
    c.AddTransition("talking", "idle").WhenTrigger("stopTalking").CrossFade(0.2f);
  });
  return controller;
}

Controller StoryAnimations::Cat() {
  static const Controller controller =
      Make([](Engine::AnimatorController& c) { c.AddState("walk", CatWalk()); });
  return controller;
}
