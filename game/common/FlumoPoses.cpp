/*
 * Writes the keyframes of a character's clips: a breathing idle, with or without blinks, and a run
 * shaped by a RunStyle. MoveUpper, Look, Breathe and Blink add keys to a builder they are given
 * and return it for chaining, while Idle and Run own a builder, set its length and looping, and
 * build the clip. Keys for the upper parts hold full positions, so each is a rest place plus an
 * offset.
 */
#include "game/common/FlumoPoses.h"

#include <array>

using Engine::AnimationClipBuilder;
using Engine::Interpolation;

namespace {

struct Part {
  const char* name;
  Engine::Vector3 rest;
};

// Rest places to which MoveUpper adds its offset. They have to agree with the rig, or a key with
// zero offset would shift the part. The pupils are not listed because they also take the look
// offset.
constexpr std::array<Part, 11> kUpperBody{{{"arm_left", {-0.46f, 1.54f, 0}},
                                           {"arm_right", {0.46f, 1.54f, 0}},
                                           {"body", {0, 1.22f, 0}},
                                           {"belly", {0, 1.08f, 0}},
                                           {"head", {0, 1.68f, 0}},
                                           {"eye_left", {-0.27f, 2.4f, 0}},
                                           {"eye_right", {0.27f, 2.4f, 0}},
                                           {"eyelids_half", {0, 2.4f, 0}},
                                           {"eyelids_closed", {0, 2.4f, 0}},
                                           {"mouth_idle", {0, 1.8f, 0}},
                                           {"mouth_talk", {0, 1.8f, 0}}}};

}  // namespace

AnimationClipBuilder& FlumoPoses::MoveUpper(AnimationClipBuilder& clip, float time,
                                            Engine::Vector3 offset, Interpolation interpolation,
                                            Engine::Vector3 look) {
  for (const Part& part : kUpperBody)
    clip.Position(part.name, time, part.rest + offset, interpolation);
  // The pupils get the body's offset so that they stay with the eyes, and look on top of it to
  // move within them. An offset of (0, 0.1, 0) and a look of (0.05, 0, 0) move the eyes by 0.1 up
  // and the pupils by 0.1 up and 0.05 sideways.
  clip.Position("pupil_left", time, kPupilLeft + offset + look, interpolation);
  return clip.Position("pupil_right", time, kPupilRight + offset + look, interpolation);
}

AnimationClipBuilder& FlumoPoses::Look(AnimationClipBuilder& clip, float time,
                                       Engine::Vector3 offset) {
  return clip.Position("pupil_left", time, kPupilLeft + offset)
      .Position("pupil_right", time, kPupilRight + offset);
}

AnimationClipBuilder& FlumoPoses::Breathe(AnimationClipBuilder& clip) {
  // The belly swells by 3 percent in width and 4 in height at half time, and the last key repeats
  // the first so that the loop closes without a jump.
  return clip.Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", kBreathLength / 2, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", kBreathLength, {1, 1, 1});
}

AnimationClipBuilder& FlumoPoses::Blink(AnimationClipBuilder& clip) {
  // The key at 0 hides the lids whenever the clip starts over; the other two keep them shut for
  // 0.15 seconds.
  return clip.Active("eyelids_closed", 0, false)
      .Active("eyelids_closed", 2.3f, true)
      .Active("eyelids_closed", 2.45f, false);
}

std::shared_ptr<const Engine::AnimationClip> FlumoPoses::Idle(bool blinks) {
  AnimationClipBuilder clip("idle");
  Breathe(clip);
  if (blinks) Blink(clip);
  return clip.Length(kBreathLength).Loop().Build();
}

std::shared_ptr<const Engine::AnimationClip> FlumoPoses::Run(const RunStyle& style) {
  AnimationClipBuilder clip("run");
  // Three keys span two steps, with side going 1, -1, 1, so the last pose equals the first and the
  // loop is seamless. The legs get opposite angles, while both arms get the same one.
  for (int i = 0; i <= 2; ++i) {
    const float time = static_cast<float>(i) * style.step;
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    clip.Euler("leg_left", time, {0, 0, side * style.stride}, Interpolation::Smooth)
        .Euler("leg_right", time, {0, 0, -side * style.stride}, Interpolation::Smooth)
        .Euler("arm_left", time, {0, 0, side * style.arm_swing}, Interpolation::Smooth)
        .Euler("arm_right", time, {0, 0, side * style.arm_swing}, Interpolation::Smooth);
  }
  // Five keys half a step apart raise the figure once in each step. With a step of 0.4 and a bob
  // of 0.1, the heights at 0, 0.2, 0.4, 0.6 and 0.8 are 0, 0.1, 0, 0.1 and 0.
  for (int i = 0; i <= 4; ++i)
    clip.Position("", static_cast<float>(i) * style.step / 2, {0, i % 2 == 1 ? style.bob : 0, 0},
                  Interpolation::Smooth);
  Look(clip, 0, style.look);
  // The two mouths get opposite values, so exactly one of them is switched on for the whole clip.
  clip.Active("mouth_talk", 0, style.talking).Active("mouth_idle", 0, !style.talking);
  return clip.Length(2 * style.step).Loop().Build();
}
