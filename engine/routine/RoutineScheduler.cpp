/*
 * Runs routines as entries, each holding a stack whose last routine is the one being stepped.
 * Start steps a new entry at once; after that each phase call walks the entries, Advance steps
 * those whose wait is over, and Arm notes when they yielded. Ending an entry only marks it dead,
 * because the list may be in use at that moment. Compact removes the dead at the end of a phase,
 * when no step is running.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

RoutineScheduler* g_current = nullptr;

bool IsFramePhase(Wait::Kind kind) {
  // Advance arms a Nested wait only when it holds no routine; it then passes like a next-frame
  // wait.
  return kind == Wait::Kind::NextFrame || kind == Wait::Kind::Seconds ||
         kind == Wait::Kind::RealSeconds || kind == Wait::Kind::Nested;
}

// Nested routines a stack holds before it grows; ended routines whose stacks are kept.
constexpr std::size_t kStackDepth = 4;
constexpr std::size_t kSpareStacks = 64;

}  // namespace

RoutineScheduler::RoutineScheduler() {
  entries_.reserve(256);
  spare_stacks_.reserve(kSpareStacks);
  g_current = this;
  // The count spares components without running routines the walk through all entries.
  World::Current().SetComponentStoppedHook([this](Component& c) {
    if (c.routine_count > 0) StopAll(c);
  });
}

RoutineScheduler::~RoutineScheduler() {
  // The hook captures this scheduler, so it must not outlive it. The world may already be gone
  // here.
  if (World::Exists()) World::Current().SetComponentStoppedHook(nullptr);
  if (g_current == this) g_current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
  if (!g_current) throw std::logic_error("No routine scheduler exists");
  return *g_current;
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::shared_ptr<IRoutine> routine) {
  if (!routine) return {};
  if (!owner.IsActiveAndEnabled()) {
    Log::Error("Routine couldn't be started because " + owner.Owner().Name() + " is inactive!");
    return {};
  }
  // Ids begin at 1 and are not reused by this scheduler, so 0 can mean an empty handle and an old
  // handle never matches a newer routine.
  const std::uint64_t id = next_id_++;
  Stack stack;
  // A routine that ends while the spares are emptied must not take one half emptied.
  if (!spare_stacks_.empty() && !compacting_) {
    stack = std::move(spare_stacks_.back());
    spare_stacks_.pop_back();
  } else {
    stack.reserve(kStackDepth);
  }
  stack.push_back(std::move(routine));
  entries_.push_back(Entry{id, &owner, std::move(stack), 0, 0, 0, true});
  owner.routine_count++;
  // The first step runs before Start returns, so the routine may already have ended when the
  // caller gets its handle.
  Advance(entries_.size() - 1);
  return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (Entry& e : entries_)
    if (e.id == handle.id && e.alive) End(e);
}

void RoutineScheduler::Stop(const IRoutine* routine) {
  if (!routine) return;
  // Compares the root of each stack only; a routine running nested inside another is not found
  // this way.
  for (Entry& e : entries_)
    if (e.alive && e.stack.front().get() == routine) {
      End(e);
      return;
    }
}

void RoutineScheduler::StopAll(Component& owner) {
  for (Entry& e : entries_)
    if (e.alive && e.owner == &owner) End(e);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const Entry& e : entries_)
    if (e.id == handle.id) return e.alive;
  return false;
}

std::size_t RoutineScheduler::RunningCount() const {
  return entries_.size() - dead_;
}

// Leaves the entry and its stack in place, since the routine being ended may be the one now
// stepping and callers hold indices or references into the list. The owner's count drops at once.
void RoutineScheduler::End(Entry& entry) {
  entry.alive = false;
  entry.owner->routine_count--;
  ++dead_;
}

// Steps the innermost routine, descending into new nested routines and climbing out of ended
// ones, until something waits.
void RoutineScheduler::Advance(std::size_t index) {
  ++depth_;
  while (entries_[index].alive) {
    // Held by copy because the step may start routines and reallocate the list. The index stays
    // good, as Compact does nothing while depth_ is above 0.
    std::shared_ptr<IRoutine> top = entries_[index].stack.back();
    bool more = false;
    try {
      // When this throws, more stays false, so the failed routine is popped like an ended one and
      // its parent goes on.
      more = top->Step();
    } catch (const std::exception& e) {
      Log::Exception(std::string("Routine on ") + entries_[index].owner->Owner().Name() + ": " +
                     e.what());
    }
    Entry& entry = entries_[index];  // the step may have started routines and moved the list
    // The step may have stopped its own entry, directly or by disabling its owner.
    if (!entry.alive) break;
    if (!more) {
      entry.stack.pop_back();
      if (entry.stack.empty()) {
        End(entry);
        break;
      }
      continue;  // the parent goes on in the same step
    }
    const Wait& wait = top->Current();
    // The nested routine takes its first step in this same pass, not a frame later.
    if (wait.kind == Wait::Kind::Nested && wait.nested) {
      entry.stack.push_back(wait.nested);
      continue;
    }
    Arm(entry);
    break;
  }
  --depth_;
}

void RoutineScheduler::Arm(Entry& entry) {
  const Wait& wait = entry.stack.back()->Current();
  entry.yield_frame = Time::FrameCount();
  entry.yield_phase = phase_serial_;
  entry.due = 0;
  // A wait of 0.5 s armed at time 10.0 is due at 10.5. Both clocks are read when the routine
  // yields, not when the wait is made.
  if (wait.kind == Wait::Kind::Seconds) entry.due = Time::TimeSinceStart() + wait.seconds;
  if (wait.kind == Wait::Kind::RealSeconds) entry.due = Time::RealtimeSinceStartup() + wait.seconds;
}

bool RoutineScheduler::IsDue(const Entry& entry, Wait::Kind phase) const {
  const Wait::Kind kind = entry.stack.back()->Current().kind;
  switch (phase) {
    case Wait::Kind::FixedStep:
    case Wait::Kind::EndOfFrame:
      // Resume raises the serial before its walk, so a wait armed in an earlier phase passes.
      // Counting phases instead of frames lets a routine resume in every fixed step when one frame
      // has several.
      return kind == phase && entry.yield_phase < phase_serial_;
    default:
      // A routine that yielded in this frame waits for a later one, so even a delay of 0 seconds
      // takes a frame.
      if (!IsFramePhase(kind) || entry.yield_frame >= Time::FrameCount()) return false;
      // The small margin lets a time that rounding left just short of the due time count as
      // reached.
      if (kind == Wait::Kind::Seconds) return Time::TimeSinceStart() + 1e-9 >= entry.due;
      if (kind == Wait::Kind::RealSeconds) return Time::RealtimeSinceStartup() + 1e-9 >= entry.due;
      return true;
  }
}

void RoutineScheduler::Resume(Wait::Kind phase) {
  ++phase_serial_;
  // Entries started during the walk have already run their first step and wait their turn.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (entries_[i].alive && IsDue(entries_[i], phase)) Advance(i);
  Compact();
}

void RoutineScheduler::ResumeFixedStep() {
  Resume(Wait::Kind::FixedStep);
}
void RoutineScheduler::ResumeFrame() {
  Resume(Wait::Kind::NextFrame);
}
void RoutineScheduler::ResumeEndOfFrame() {
  Resume(Wait::Kind::EndOfFrame);
}

void RoutineScheduler::Compact() {
  // Erasing shifts the entries, so it waits until no step is using an index. The flag keeps a
  // phase resumed from a routine's destructor from compacting again.
  if (dead_ == 0 || depth_ > 0 || compacting_) return;
  compacting_ = true;
  // Stacks added from here on still hold their ended routines; they are cleared only after the
  // erase, which keeps their capacity for Start.
  const std::size_t first_spare = spare_stacks_.size();
  for (Entry& e : entries_)
    if (!e.alive && spare_stacks_.size() < kSpareStacks)
      spare_stacks_.push_back(std::move(e.stack));
  std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
  dead_ = 0;
  // Last: ending routines run their destructors, which may start others.
  for (std::size_t i = first_spare; i < spare_stacks_.size(); ++i) spare_stacks_[i].clear();
  compacting_ = false;
}

}  // namespace Engine
