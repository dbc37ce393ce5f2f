#pragma once
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipBuilder.h"

// What every scene with Flumo in it animates the same way: his breathing and blinking on the
// spot, and his pupils (assets/Sprites/Characters/Flumo/rig.json).
class FlumoPoses {
 public:
  // How he runs on the spot: legs swing against each other, the arms with them, and he bobs up
  // with every step.
  struct RunStyle {
    float stride;     // degrees each leg swings
    float arm_swing;  // degrees both arms swing with the left leg (negative: against it)
    float step;       // seconds a step
    float bob;        // world units he rises in the middle of a step
    Engine::Vector3 look;
    bool talking;
  };

  static constexpr Engine::Vector3 kPupilLeft{-0.27f, 2.4f, 0};
  static constexpr Engine::Vector3 kPupilRight{0.27f, 2.4f, 0};
  static constexpr float kBreathLength = 2.5f;

  // Everything above the hips `offset` away from rest at `time`, the pupils `look` further.
  static Engine::AnimationClipBuilder& MoveUpper(Engine::AnimationClipBuilder& clip, float time,
                                                 Engine::Vector3 offset,
                                                 Engine::Interpolation interpolation,
                                                 Engine::Vector3 look = {});
  // Both pupils `offset` away from rest at `time`.
  static Engine::AnimationClipBuilder& Look(Engine::AnimationClipBuilder& clip, float time,
                                            Engine::Vector3 offset);
  // The belly swells and settles once over kBreathLength.
  static Engine::AnimationClipBuilder& Breathe(Engine::AnimationClipBuilder& clip);
  // Eyes shut for a moment near the end of a breath.
  static Engine::AnimationClipBuilder& Blink(Engine::AnimationClipBuilder& clip);
  // Standing on the spot: one breath a loop, with a blink unless his eyes must stay still.
  static std::shared_ptr<const Engine::AnimationClip> Idle(bool blinks = true);
  // "run": two steps a loop.
  static std::shared_ptr<const Engine::AnimationClip> Run(const RunStyle& style);
};
