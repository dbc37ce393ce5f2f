#pragma once
#include <cstdint>
#include <limits>

#include "engine/tween/TweenPool.h"

namespace Engine {

// Turns play time into values: delay, loops, yoyo, ease, and for sequences the children's own
// times. Children are visited in the direction of play (forwards in order, backwards in reverse),
// only when the move overlaps their span, so the child placed later wins while playing forwards
// and the earlier one wins while rewinding.
class TweenTimeline {
 public:
  enum class Outcome { Playing, Finished, TargetLost };

  explicit TweenTimeline(TweenPool& pool) : pool_(pool) {}

  // Length of all loops; an endless tween inside a sequence plays one loop.
  static double FullDuration(const TweenCore& core) {
    if (core.loops >= 0) return core.duration * core.loops;
    return core.flags & TweenFlag::kNested ? core.duration
                                           : std::numeric_limits<double>::infinity();
  }

  // One frame of a tween outside a sequence. Finished: it reached its end (on-complete ran)
  // and is still alive.
  [[gnu::always_inline]] Outcome Advance(std::uint32_t slot, TweenCore& core, double delta) {
    if (core.target && !core.target->object) return Outcome::TargetLost;
    const double time = core.time + delta;
    if (!InsideSingleLoop(core, time)) return Step(slot, time);
    // Most frames of most tweens: no loop to turn, nothing to report, progress inside (0, 1).
    core.time = time;
    ShowValue(core, EaseCurves::Curve(core.ease, static_cast<float>(time * core.rate)));
    return Outcome::Playing;
  }
  // Jumps to play time `time` (the delay skipped); true as for Finished.
  bool JumpTo(std::uint32_t slot, double time);

 private:
  static bool InsideSingleLoop(const TweenCore& core, double time) {
    return core.kind == TweenKind::Value && core.loops == 1 &&
           (core.flags & (TweenFlag::kStarted | TweenFlag::kHasUpdate)) == TweenFlag::kStarted &&
           time >= kTweenTimeEpsilon && time < core.duration - kTweenTimeEpsilon;
  }
  [[gnu::always_inline]] static void ShowValue(const TweenCore& core, float eased) {
    TweenValue value = TweenValue::Lerp(core.start, core.end, eased);
    if (core.flags & TweenFlag::kSnap) value = value.Rounded();
    core.setter(value);
  }
  Outcome Step(std::uint32_t slot, double time);
  bool PlayTo(std::uint32_t slot, TweenCore& core, double time);
  void Start(std::uint32_t slot);
  // Shows the tween at play time `time` (negative: before it starts); true as for Finished.
  bool Render(std::uint32_t slot, double time);
  void Vibrate(std::uint32_t slot, const TweenCore& core, float eased);
  void Layout(std::uint32_t sequence);
  void MoveSequence(std::uint32_t sequence, std::int64_t loop, double head);
  void MoveChildren(std::uint32_t sequence, double from, double to);
  void Touch(std::uint32_t child, double from, double to);

  TweenPool& pool_;
};

}  // namespace Engine
