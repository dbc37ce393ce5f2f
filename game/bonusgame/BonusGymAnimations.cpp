/*
 * Builds one animator controller for Flumo from a table of machines. Each entry gives a held pose
 * and one or more moves, written as shapes: functions that key joints at a given time. Pose and
 * Move turn the shapes into clips, and Build adds a state for each clip and links the states by
 * trigger. The machines' plans and Repetition calls send those triggers by name, so a string
 * changed here must change there too.
 */
#include "game/bonusgame/BonusGymAnimations.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimatorController.h"
#include "game/common/FlumoPoses.h"

namespace {

using Engine::AnimationClipBuilder;
using Engine::Interpolation;
using Engine::Vector3;
using Shape = std::function<void(AnimationClipBuilder&, float)>;

constexpr float kSmoothIn = 0.12f;
// Lying, his feet rest here from his place at the bench's foot.
constexpr Vector3 kOnBench{-1.5f, 0.68f, 0};

// The arms from their hanging rest, outwards by `degrees` on both sides.
void Arms(AnimationClipBuilder& clip, float time, float degrees) {
  // The arms mirror each other, so the signs differ: 85 degrees turns the left arm to -85 and the
  // right one to 85.
  clip.Euler("arm_left", time, {0, 0, -degrees}, Interpolation::Smooth)
      .Euler("arm_right", time, {0, 0, degrees}, Interpolation::Smooth);
}

// The legs shortened to `share` of their length: raised or bent towards the viewer.
void Legs(AnimationClipBuilder& clip, float time, float left, float right) {
  clip.Scale("leg_left", time, {1, left, 1}, Interpolation::Smooth)
      .Scale("leg_right", time, {1, right, 1}, Interpolation::Smooth);
}

// Every clip keys every joint it or another clip moves, so nothing stays bent after a move.
void Rest(AnimationClipBuilder& clip, float time) {
  clip.Position("", time, {0, 0, 0}, Interpolation::Smooth)
      .Euler("", time, {0, 0, 0}, Interpolation::Smooth)
      .Euler("leg_left", time, {0, 0, 0}, Interpolation::Smooth)
      .Euler("leg_right", time, {0, 0, 0}, Interpolation::Smooth);
  Arms(clip, time, 0);
  Legs(clip, time, 1, 1);
}

// The shape over the rest.
void Shaped(AnimationClipBuilder& clip, const Shape& shape, float time) {
  // The shape must come second: it keys some of the same joints at the same time, and its values
  // are the ones meant to stand.
  Rest(clip, time);
  shape(clip, time);
}

void Effort(AnimationClipBuilder& clip, float time, bool on) {
  clip.Active("mouth_talk", time, on).Active("mouth_idle", time, !on);
}

// A pose, held: the shape at time 0 and at the clip's end.
std::shared_ptr<const Engine::AnimationClip> Pose(const std::string& name, const Shape& shape) {
  AnimationClipBuilder clip(name);
  Shaped(clip, shape, 0);
  Shaped(clip, shape, 1);
  // A slight swell of the belly keeps the held pose alive. It starts and ends at scale 1, so the
  // loop has no jump.
  clip.Scale("belly", 0, {1, 1, 1}, Interpolation::Smooth)
      .Scale("belly", 0.5f, {1.03f, 1.04f, 1}, Interpolation::Smooth)
      .Scale("belly", 1, {1, 1, 1});
  return clip.Length(1).Loop().Build();
}

// One move: from the pose to the effort and back.
std::shared_ptr<const Engine::AnimationClip> Move(const std::string& name, const Shape& pose,
                                                  const Shape& effort, float length) {
  AnimationClipBuilder clip(name);
  Shaped(clip, pose, 0);
  // The effort peaks a little before the middle: in a move of 0.8 s it comes at 0.36 s, leaving
  // 0.44 s for the way back.
  Shaped(clip, effort, length * 0.45f);
  // Ending in the pose lets the move blend into the machine's held state without a jump.
  Shaped(clip, pose, length);
  // The talking mouth shows for the length of the move, and the idle one returns at its end.
  Effort(clip, 0, true);
  Effort(clip, length, false);
  return clip.Length(length).Build();
}

// The pose is held between repetitions. Each Rep becomes a state of its own, named after its
// trigger, which is how the leg split has a left and a right move.
struct Machine {
  const char* name;
  const char* start;
  const char* stop;
  Shape pose;
  struct Rep {
    const char* trigger;
    Shape effort;
    float length;
  };
  std::vector<Rep> reps;
};

// Efforts are laid over the rest, not over the pose, so each must key again whatever should stay
// put. Without its own Arms call at 145, pressTrainerDo would drop the arms to their hanging rest
// at the peak.
std::vector<Machine> Machines() {
  const Shape arms_out = [](auto& c, float t) { Arms(c, t, 85); };
  const Shape hands_on_bar = [](auto& c, float t) {
    Arms(c, t, 35);
    Legs(c, t, 0.8f, 0.8f);
  };
  const Shape hanging = [](auto& c, float t) { Arms(c, t, 145); };
  // On his back along the bench, feet at its left end, head to the right.
  const Shape lying = [](auto& c, float t) {
    c.Position("", t, kOnBench, Interpolation::Smooth)
        .Euler("", t, {0, 0, -90}, Interpolation::Smooth);
    Arms(c, t, 150);
  };
  const Shape curl_down = [](auto& c, float t) { Arms(c, t, 12); };
  // legPressDo keys no leg length, so the rest's full length applies: the legs stretch from 0.55
  // to 1 and bend again.
  const Shape seated = [](auto& c, float t) {
    Arms(c, t, 30);
    Legs(c, t, 0.55f, 0.55f);
  };
  const Shape stance = [](auto& c, float t) { Arms(c, t, 10); };
  return {
      {"legsSplit",
       "legsMoveStart",
       "legsMoveEnd",
       arms_out,
       {{"legsMoveFirst",
         [=](auto& c, float t) {
           // arms_out is captured by copy because the shape is still called after this function
           // has returned.
           arms_out(c, t);
           c.Euler("leg_left", t, {0, 0, -60}, Interpolation::Smooth);
         },
         0.6f},
        {"legsMoveSecond",
         [=](auto& c, float t) {
           arms_out(c, t);
           c.Euler("leg_right", t, {0, 0, 60}, Interpolation::Smooth);
         },
         0.6f}}},
      {"runningBike",
       "runningBikeStart",
       "runningBikeStop",
       hands_on_bar,
       {{"runningBikeDo",
         [](auto& c, float t) {
           // From 0.8 on both sides in the pose, one leg stretches to full length while the other
           // shortens to 0.55.
           Arms(c, t, 35);
           Legs(c, t, 1, 0.55f);
         },
         0.5f}}},
      {"pressTrainer",
       "pressTrainerStart",
       "pressTrainerStop",
       hanging,
       {{"pressTrainerDo",
         [](auto& c, float t) {
           Arms(c, t, 145);
           Legs(c, t, 0.35f, 0.35f);
           c.Position("", t, {0, 0.12f, 0}, Interpolation::Smooth);
         },
         0.55f}}},
      {"pressLieDown",
       "pressLieDownStart",
       "pressLieDownStop",
       lying,
       {{"pressLieDownDo",
         [](auto& c, float t) {
           // The position is the same as in the pose, so only the angle changes, from -90 to -25,
           // and he rises without sliding along the bench.
           c.Position("", t, kOnBench, Interpolation::Smooth)
               .Euler("", t, {0, 0, -25}, Interpolation::Smooth);
           Arms(c, t, 150);
         },
         0.9f}}},
      {"hands",
       "handsStart",
       "handsStop",
       curl_down,
       {{"handsMakeLift", [](auto& c, float t) { Arms(c, t, 150); }, 0.8f}}},
      {"legPress",
       "legPressStart",
       "legPressStop",
       seated,
       {{"legPressDo", [](auto& c, float t) { Arms(c, t, 30); }, 0.7f}}},
      {"runDevice",
       "runDeviceStart",
       "runDeviceStop",
       stance,
       {{"runDeviceMove",
         [](auto& c, float t) {
           // Both arms turn by -35, so they swing to the same side; Arms would spread them apart.
           // The legs turn against their signs in the leg split, towards each other.
           c.Euler("leg_left", t, {0, 0, 30}, Interpolation::Smooth)
               .Euler("leg_right", t, {0, 0, -30}, Interpolation::Smooth)
               .Euler("arm_left", t, {0, 0, -35}, Interpolation::Smooth)
               .Euler("arm_right", t, {0, 0, -35}, Interpolation::Smooth)
               .Position("", t, {0, 0.1f, 0}, Interpolation::Smooth);
         },
         0.35f}}},
  };
}

std::shared_ptr<const Engine::AnimationClip> Idle() {
  AnimationClipBuilder clip("idle");
  Rest(clip, 0);
  Rest(clip, 2.5f);
  FlumoPoses::Blink(FlumoPoses::Breathe(clip));
  return clip.Length(FlumoPoses::kBreathLength).Loop().Build();
}

std::shared_ptr<const Engine::AnimatorController> Build() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("idle", Idle());
  for (const Machine& machine : Machines()) {
    controller->AddState(machine.name, Pose(machine.name, machine.pose));
    // Leaving from any state lets a machine's start trigger work whatever clip is playing.
    controller->AddAnyStateTransition(machine.name).WhenTrigger(machine.start).CrossFade(kSmoothIn);
    for (const Machine::Rep& rep : machine.reps) {
      controller->AddState(rep.trigger, Move(rep.trigger, machine.pose, rep.effort, rep.length));
      // The transition to itself lets a new trigger restart a move still playing; otherwise a
      // quick second stride within the 0.35 s of runDeviceMove would not show.
      controller->AddAnyStateTransition(rep.trigger)
          .WhenTrigger(rep.trigger)
          .CanTransitionToSelf()
          .CrossFade(0.05f);
      // No trigger is needed here: when the move has played out, Flumo falls back to the pose of
      // its machine.
      controller->AddTransition(rep.trigger, machine.name).ExitTime().CrossFade(0.05f);
    }
  }
  for (const Machine& machine : Machines())
    controller->AddAnyStateTransition("idle").WhenTrigger(machine.stop).CrossFade(kSmoothIn);
  controller->SetDefaultState("idle");
  return controller;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BonusGymAnimations::Controller() {
  // Built on the first call and shared by later ones, so callers get the same read-only
  // controller.
  static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
  return controller;
}
