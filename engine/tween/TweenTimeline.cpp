/*
 * Turns a play time into a loop and an eased progress, then writes the value or moves a sequence's
 * children. Step and JumpTo both go through PlayTo, which starts the tween on first use, clamps
 * the time and hands it to Render. For a sequence, the eased progress becomes a play head, and the
 * children it passes over are rendered in turn, recursing into nested sequences. Getters, setters
 * and callbacks run in the middle of this, so the generation is compared afterwards to notice a
 * tween killed meanwhile.
 */
#include "engine/tween/TweenTimeline.h"

#include <algorithm>

#include "engine/tween/TweenCallback.h"

namespace Engine {
namespace {

struct LoopPoint {
  std::int64_t loop = 0;
  float progress = 0;  // within the loop, already mirrored for backward yoyo loops
};

bool Backward(const TweenCore& core, std::int64_t loop) {
  return core.loop_type == LoopType::Yoyo && (loop & 1) != 0;
}

// At the end, the last loop is taken at progress 1, because dividing would give the start of a
// loop past the last. With duration 1 and 4 yoyo loops, time 1.25 is loop 1 at 0.25, mirrored to
// 0.75; the end is loop 3 mirrored to 0, back at the start value. Zero or negative time gives loop
// 0 at progress 0.
LoopPoint Locate(const TweenCore& core, double time, bool at_end) {
  LoopPoint point;
  if (at_end) {
    point = {std::max(core.loops, 1) - 1, 1};
  } else if (time > 0 && core.duration > 0) {
    // Truncation is the floor here (time is positive); a single loop needs neither.
    if (core.loops != 1)
      point.loop = static_cast<std::int64_t>((time + kTweenTimeEpsilon) / core.duration);
    // Just past a loop's start counts as the start, so what follows a tween begins exactly.
    const double local = time - static_cast<double>(point.loop) * core.duration;
    point.progress = local < kTweenTimeEpsilon ? 0 : static_cast<float>(local / core.duration);
  }
  if (Backward(core, point.loop)) point.progress = 1 - point.progress;
  return point;
}

}  // namespace

TweenTimeline::Outcome TweenTimeline::Step(std::uint32_t slot, double time) {
  TweenCore& core = pool_.Core(slot);
  core.time = time;
  if (time < -kTweenTimeEpsilon) return Outcome::Playing;  // the delay runs
  return PlayTo(slot, core, time) ? Outcome::Finished : Outcome::Playing;
}

bool TweenTimeline::JumpTo(std::uint32_t slot, double time) {
  return PlayTo(slot, pool_.Core(slot), time);
}

bool TweenTimeline::PlayTo(std::uint32_t slot, TweenCore& core, double time) {
  if (!(core.flags & TweenFlag::kStarted)) {
    const std::uint32_t generation = core.generation;
    Start(slot);
    // The getter called by Start may have killed this tween, and then there is nothing left to
    // render.
    if (core.generation != generation) return false;
  }
  core.time = std::clamp(time, 0.0, FullDuration(core));
  return Render(slot, core.time);
}

void TweenTimeline::Start(std::uint32_t slot) {
  TweenCore& core = pool_.Core(slot);
  core.flags |= TweenFlag::kStarted;
  if (core.kind == TweenKind::Sequence) return Layout(slot);
  if (core.kind == TweenKind::Empty) return;
  const TweenValue current = Read(pool_.Entry(slot).getter);
  if (core.kind != TweenKind::Value) {
    core.start = current;
    return;
  }
  // Advance multiplies by this on its short path, which needs kStarted and so never sees it unset.
  core.rate = core.duration > 0 ? static_cast<float>(1 / core.duration) : 0;
  const bool relative = core.flags & TweenFlag::kRelative;
  const TweenValue given = relative ? current + core.end : core.end;
  const bool from = core.flags & TweenFlag::kFrom;
  // With a current value of 10 and a relative end of 5, the tween runs 10 to 15, or 15 to 10 with
  // kFrom.
  core.start = from ? given : current;
  core.end = from ? current : given;
  // The start is shifted and not the end, so the tween still lands on the exact end given.
  // Relative offsets are left alone, so an offset of 720 keeps its two turns.
  if (!relative && (core.flags & TweenFlag::kNearestTurn))
    core.start = TweenValue::NearestTurn(core.start, core.end);
}

bool TweenTimeline::Render(std::uint32_t slot, double time) {
  TweenCore& core = pool_.Core(slot);
  const std::uint32_t generation = core.generation;
  const bool at_end = time >= FullDuration(core) - kTweenTimeEpsilon;
  const LoopPoint point = Locate(core, time, at_end);
  if (core.kind == TweenKind::Value)
    ShowValue(core, ApplyEase(core.ease, point.progress));
  else if (core.kind == TweenKind::Sequence)
    MoveSequence(slot, point.loop, ApplyEase(core.ease, point.progress) * core.duration);
  else if (core.kind != TweenKind::Empty)
    Vibrate(slot, core, ApplyEase(core.ease, point.progress));
  if (core.flags & TweenFlag::kHasUpdate)
    InvokeTweenCallback(pool_.Extras(slot).on_update, "update");
  if (core.generation != generation) return false;
  if (!at_end) {
    // Leaving the end arms completion again, so a child replayed by its sequence's next loop
    // completes once more.
    if (core.flags & TweenFlag::kComplete) core.flags &= ~TweenFlag::kComplete;
    return false;
  }
  if (core.flags & TweenFlag::kComplete) return false;
  core.flags |= TweenFlag::kComplete;
  if (pool_.HasExtras(slot)) InvokeTweenCallback(pool_.Extras(slot).on_complete, "complete");
  // on_complete may kill the tween, and Finished promises one that is still alive.
  return core.generation == generation;
}

void TweenTimeline::Vibrate(std::uint32_t slot, const TweenCore& core, float eased) {
  const auto& vibration = pool_.Extras(slot).vibration;
  const Vector3 offset = core.kind == TweenKind::Shake
                             ? std::get<ShakeMotion>(vibration).Offset(eased)
                             : std::get<PunchMotion>(vibration).Offset(eased);
  const TweenValue value = core.start + TweenValue::Of(offset);
  core.setter(core.flags & TweenFlag::kSnap ? value.Rounded() : value);
}

// A sequence lasts until its latest child ends: placement 2, delay 0.5 and two loops of 1 second
// give 4.5. Nested sequences are laid out first, since their length is needed here. Taking the
// maximum makes a repeated layout harmless.
void TweenTimeline::Layout(std::uint32_t sequence) {
  TweenCore& core = pool_.Core(sequence);
  for (std::uint32_t child = pool_.Extras(sequence).first_child; child != kNoTweenSlot;
       child = pool_.Extras(child).next) {
    const TweenCore& c = pool_.Core(child);
    if (c.kind == TweenKind::Sequence) Layout(child);
    core.duration =
        std::max(core.duration, pool_.Extras(child).placement + c.delay + FullDuration(c));
  }
}

void TweenTimeline::MoveSequence(std::uint32_t sequence, std::int64_t loop, double head) {
  const TweenCore& core = pool_.Core(sequence);
  TweenExtras& extras = pool_.Extras(sequence);
  // An ease may overshoot 0 or 1, but the play head must stay within the sequence.
  head = std::clamp(head, 0.0, core.duration);
  if (loop != extras.loop) {
    // Finish the loop that was playing, then enter the new one at its start (a restart rewinds).
    const double finish = Backward(core, extras.loop) ? 0 : core.duration;
    const double begin = Backward(core, loop) ? core.duration : 0;
    MoveChildren(sequence, extras.playhead, finish);
    // Yoyo turns around where it stands, so both points are equal; otherwise a 3 second sequence
    // rewinds from 3 to 0.
    if (begin != finish) MoveChildren(sequence, finish, begin);
    extras.playhead = begin;
    extras.loop = loop;
  }
  MoveChildren(sequence, extras.playhead, head);
  extras.playhead = head;
}

void TweenTimeline::MoveChildren(std::uint32_t sequence, double from, double to) {
  const bool forward = to >= from;
  const TweenExtras& extras = pool_.Extras(sequence);
  for (std::uint32_t child = forward ? extras.first_child : extras.last_child;
       child != kNoTweenSlot;) {
    const TweenExtras& c = pool_.Extras(child);
    // Read before Touch, which can run callbacks that change the child's links.
    const std::uint32_t following = forward ? c.next : c.previous;
    Touch(child, from, to);
    child = following;
  }
}

void TweenTimeline::Touch(std::uint32_t child, double from, double to) {
  const TweenCore& core = pool_.Core(child);
  const double begin = pool_.Extras(child).placement + core.delay;
  const double full = FullDuration(core);
  // The whole move is tested, not just where it lands, so a long frame that jumps over a short
  // child still plays it to its end.
  if (std::max(from, to) < begin || std::min(from, to) > begin + full) return;
  if (core.target && !core.target->object) return;
  if (!(core.flags & TweenFlag::kStarted)) {
    if (to < from) return;  // rewinding never starts a child that has not played
    Start(child);
  }
  // The time is negative when rewinding past the child's begin, which shows its start value.
  Render(child, std::min(to - begin, full));
}

}  // namespace Engine
