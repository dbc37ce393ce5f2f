/*
 * Builds two animation clips and the state graph that plays them: a looping idle, and a gesture
 * entered by a trigger. Clips name the rig's parts by string, so a part renamed in the rig has to
 * be renamed here too.
 */
#include "game/menu/FlumoMenuAnimator.h"

#include "engine/anim/AnimationClipBuilder.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;

// Rest places of the parts the clips move (from Flumo's rig).
constexpr Engine::Vector3 kPupilLeft{-0.27f, 2.40f, 0};
constexpr Engine::Vector3 kPupilRight{0.27f, 2.40f, 0};
// An offset, added to each pupil's rest place: a height of 2.40 becomes 2.33.
constexpr Engine::Vector3 kLookDown{0, -0.07f, 0};
constexpr float kBreath = 1.03f;

// The belly has the same scale at 0 and 3 seconds, so the loop closes without a jump. The eyelids
// shut from 2.8 to 2.95, one blink of 0.15 seconds per round.
std::shared_ptr<const Engine::AnimationClip> Idle() {
  return AnimationClipBuilder("idle")
      .Loop()
      .Length(3)
      .Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", 1.5f, {kBreath, kBreath, 1}, Interpolation::Smooth)
      .Scale("belly", 3, {1, 1, 1})
      .Active("eyelids_closed", 0, false)
      .Active("eyelids_closed", 2.8f, true)
      .Active("eyelids_closed", 2.95f, false)
      .Build();
}

// Two keys of equal value hold a pose: the pupils stay down from 0.3 to 1.4 seconds, the arms up
// from 1.6 to 2.4. The left arm mirrors the right by the opposite sign. Both mouths switch at the
// same moments, so one replaces the other; a change to one time needs the same change to its
// partner.
std::shared_ptr<const Engine::AnimationClip> WatchHerself() {
  AnimationClipBuilder clip("watchHerself");
  for (const auto& [part, rest] :
       {std::pair{"pupil_left", kPupilLeft}, {"pupil_right", kPupilRight}})
    clip.Position(part, 0, rest, Interpolation::Smooth)
        .Position(part, 0.3f, rest + kLookDown)
        .Position(part, 1.4f, rest + kLookDown, Interpolation::Smooth)
        .Position(part, 1.7f, rest);
  // Two pats on the belly, then both arms up to show the muscles.
  return clip.Euler("arm_right", 0, {}, Interpolation::Smooth)
      .Euler("arm_right", 0.35f, {0, 0, -35}, Interpolation::Smooth)
      .Euler("arm_right", 0.6f, {0, 0, -15}, Interpolation::Smooth)
      .Euler("arm_right", 0.85f, {0, 0, -35}, Interpolation::Smooth)
      .Euler("arm_right", 1.2f, {}, Interpolation::Smooth)
      .Euler("arm_right", 1.6f, {0, 0, 120}, Interpolation::Smooth)
      .Euler("arm_right", 2.4f, {0, 0, 120}, Interpolation::Smooth)
      .Euler("arm_right", 2.8f, {})
      .Euler("arm_left", 1.2f, {}, Interpolation::Smooth)
      .Euler("arm_left", 1.6f, {0, 0, -120}, Interpolation::Smooth)
      .Euler("arm_left", 2.4f, {0, 0, -120}, Interpolation::Smooth)
      .Euler("arm_left", 2.8f, {})
      .Active("mouth_talk", 1.6f, true)
      .Active("mouth_talk", 2.4f, false)
      .Active("mouth_idle", 1.6f, false)
      .Active("mouth_idle", 2.4f, true)
      .Build();
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> FlumoMenuAnimator::Controller() {
  // A function-local static is initialised once, on the first call; later callers share the same
  // graph.
  static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
    auto graph = std::make_shared<Engine::AnimatorController>();
    graph->AddState("idle", Idle()).AddState("watchHerself", WatchHerself());
    graph->AddTransition("idle", "watchHerself").WhenTrigger("watchHerself");
    // No trigger is set on the way back, so the caller has nothing to fire for a return to idle.
    graph->AddTransition("watchHerself", "idle");
    return graph;
  }();
  return controller;
}
