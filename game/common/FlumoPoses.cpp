#include "game/common/FlumoPoses.h"

using Engine::AnimationClipBuilder;
using Engine::Interpolation;

AnimationClipBuilder& FlumoPoses::Look(AnimationClipBuilder& clip, float time,
                                       Engine::Vector3 offset) {
  return clip.Position("pupil_left", time, kPupilLeft + offset)
      .Position("pupil_right", time, kPupilRight + offset);
}

AnimationClipBuilder& FlumoPoses::Breathe(AnimationClipBuilder& clip) {
  return clip.Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", kBreathLength / 2, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", kBreathLength, {1, 1, 1});
}

AnimationClipBuilder& FlumoPoses::Blink(AnimationClipBuilder& clip) {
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
