/*
 * Keeps the live tweens, steps them on each update and carries out creation, jumps, kills and
 * lookups. Update walks the live list in creation order, lets the timeline advance each playing
 * tween and acts on the outcome. Updates, jumps and kills through the public calls go through Run,
 * which counts how deeply they are nested. A kill changes the slot's generation, so handles go
 * stale at once, and queues the slot; when the outermost Run ends, Sweep takes queued slots out of
 * the live list and their target's list and returns them to the pool.
 */
#include "engine/tween/TweenRegistry.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/TweenCallback.h"

namespace Engine {

using namespace TweenFlag;

TweenRegistry& TweenRegistry::Instance() {
  static TweenRegistry registry;
  return registry;
}

TweenRegistry::TweenRegistry() {
  Reserve();
}

// Runs work that may call user code; released slots wait until the outermost call ends.
template <class F>
auto TweenRegistry::Run(F&& work) {
  // Leaving is done by a destructor, so the depth drops and the sweep runs even when the work
  // throws.
  struct Leave {
    TweenRegistry& registry;
    ~Leave() {
      --registry.depth_;
      registry.Sweep();
    }
  };
  ++depth_;
  Leave leave{*this};
  return work();
}

void TweenRegistry::SetCapacity(int tweens, int sequences) {
  tween_capacity_ = std::max(1, tweens);
  sequence_capacity_ = std::max(1, sequences);
  Reserve();
}

void TweenRegistry::SetRandomSeed(std::uint64_t seed) {
  // The draw count restarts with the seed, so the same seed repeats the same series: after 100,
  // NextSeed gives 101, 102, 103.
  random_seed_ = seed;
  seeds_drawn_ = 0;
}

void TweenRegistry::Reserve() {
  // Tweens and sequences share one pool and one live list, so the sizes are added: the defaults
  // give 250 slots, which the pool rounds up to a block of 256.
  const auto slots = static_cast<std::size_t>(tween_capacity_ + sequence_capacity_);
  pool_.Reserve(slots);
  active_.reserve(slots);
  chosen_.reserve(slots);
  doomed_.reserve(slots);
  nested_.reserve(slots);
}

void TweenRegistry::Grow(int& capacity, int needed, const char* what) {
  const int before = capacity;
  // A 201st tween at capacity 200 raises it to 400. `needed` wins when the capacity was set far
  // below the live count: 301 live at capacity 10 gives 301, not 20.
  capacity = std::max(capacity * 2, needed);
  Log::Warning("Tweens: more than " + std::to_string(before) + " " + what +
               " at once, capacity raised to " + std::to_string(capacity));
  Reserve();
}

void TweenRegistry::Update(float delta, float unscaled_delta) {
  CompactActive();  // the walk below sees no holes: sweeps wait until it ends
  Run([&] {
    // Tweens created by callbacks during this walk wait for the next update.
    const std::size_t count = active_.size();
    // AdvanceAll comes back early after a failure with `next` already past the failed tween, so
    // the loop enters it again for the rest.
    for (std::size_t next = 0; next < count;) AdvanceAll(next, count, delta, unscaled_delta);
  });
}

[[gnu::always_inline]] inline void TweenRegistry::Advance(std::uint32_t slot, float delta,
                                                          float unscaled_delta) {
  TweenCore& core = pool_.Core(slot);
  // One comparison for three conditions: it lets a tween through only if kPlaying is set and both
  // kDead and kNested are clear.
  if ((core.flags & (kDead | kNested | kPlaying)) != kPlaying) return;
  const double dt = core.flags & kUnscaled ? unscaled_delta : delta;
  // At a game delta of 0 a scaled tween stands still, while an unscaled one goes on with its own
  // delta.
  if (dt <= 0) return;
  switch (timeline_.Advance(slot, core, dt)) {
    case TweenTimeline::Outcome::Playing:
      return;
    case TweenTimeline::Outcome::Finished:
      return Finish(slot);
    case TweenTimeline::Outcome::TargetLost:
      return Kill(slot, KillMode::Silent);
  }
}

// A failing getter, setter or ease ends its tween; the walk goes on after it.
void TweenRegistry::AdvanceAll(std::size_t& next, std::size_t count, float delta,
                               float unscaled_delta) {
  // Declared outside the try so that the handlers know which tween failed; their i++ steps past
  // it, or the walk would meet it again.
  std::size_t i = next;
  try {
    // Goes by index because a callback may create tweens and so reallocate active_.
    for (; i < count; ++i) Advance(active_[i], delta, unscaled_delta);
  } catch (const std::exception& e) {
    Fail(active_[i++], e.what());
  } catch (...) {
    Fail(active_[i++], "unknown failure");
  }
  next = i;
}

void TweenRegistry::Fail(std::uint32_t slot, const char* what) {
  Log::Exception(std::string("Tween failed and was killed: ") + what);
  Kill(slot, KillMode::Silent);
}

void TweenRegistry::Reset() {
  // Silent kills only mark and queue slots, so active_ does not change under this loop. Nested
  // tweens are skipped because killing their sequence kills them too.
  for (std::uint32_t slot : active_)
    if (slot != kNoTweenSlot && !(pool_.Core(slot).flags & (kDead | kNested)))
      Kill(slot, KillMode::Silent);
  tween_capacity_ = kDefaultTweenCapacity;
  sequence_capacity_ = kDefaultSequenceCapacity;
  default_ease_ = kDefaultEase;
  SetRandomSeed(0);
  // Does nothing if an update or callback is under way; the outermost Run then sweeps as it ends.
  Sweep();
}

TweenSlotRef TweenRegistry::Create(TweenKind kind, const Object* target) {
  const bool sequence = kind == TweenKind::Sequence;
  int& live = sequence ? live_sequences_ : live_tweens_;
  int& capacity = sequence ? sequence_capacity_ : tween_capacity_;
  if (++live > capacity) Grow(capacity, live, sequence ? "sequences" : "tweens");
  // Killed slots may be waiting for release, and winning them back can spare a new block. During
  // an update the sweep holds off and the pool grows instead.
  if (!pool_.HasFree()) Sweep();
  const std::uint32_t slot = pool_.Acquire();
  TweenCore& core = pool_.Core(slot);
  core.kind = kind;
  core.flags = kPlaying | kAutoKill;
  core.ease = kind == TweenKind::Value ? default_ease_ : Ease::Linear;
  // Serials only rise, which gives LinkTarget the creation order even after slots are reused.
  pool_.Entry(slot).serial = ++serials_;
  // The current size is the index that the push_back below will give this slot.
  pool_.Entry(slot).active_at = static_cast<std::uint32_t>(active_.size());
  if (target) LinkTarget(slot, target->Life());
  active_.push_back(slot);
  return {slot, core.generation};
}

TweenCore* TweenRegistry::Core(TweenSlotRef ref) {
  if (ref.index >= pool_.Size()) return nullptr;
  TweenCore& core = pool_.Core(ref.index);
  // Kill raises the generation, so an old reference fails here even while the slot still waits for
  // its release.
  return core.generation == ref.generation ? &core : nullptr;
}

TweenEntry* TweenRegistry::Entry(TweenSlotRef ref) {
  return Core(ref) ? &pool_.Entry(ref.index) : nullptr;
}

TweenExtras* TweenRegistry::Extras(TweenSlotRef ref) {
  return Core(ref) ? &pool_.Extras(ref.index) : nullptr;
}

// The gate for control calls: null for a stale reference and also for a nested tween, which only
// its sequence may play, jump or kill.
TweenCore* TweenRegistry::TopLevel(TweenSlotRef ref) {
  TweenCore* core = Core(ref);
  return core && !(core->flags & kNested) ? core : nullptr;
}

// Climbs from `inner` through its parents. Also true when both are the same slot, so a sequence
// can join neither itself nor one of its own descendants.
bool TweenRegistry::Encloses(std::uint32_t outer, std::uint32_t inner) {
  for (std::uint32_t at = inner; at != kNoTweenSlot; at = pool_.Extras(at).parent)
    if (at == outer) return true;
  return false;
}

bool TweenRegistry::Add(TweenSlotRef sequence, TweenSlotRef child, SequencePlace place, double at) {
  TweenCore* owner = Core(sequence);
  TweenCore* core = Core(child);
  if (!owner || !core || owner->kind != TweenKind::Sequence || (owner->flags & kStarted) ||
      (core->flags & (kStarted | kNested)) || Encloses(child.index, sequence.index)) {
    Log::Warning("Tweens: a tween joins one sequence, before either has played");
    return false;
  }
  TweenExtras& list = pool_.Extras(sequence.index);
  TweenExtras& placed = pool_.Extras(child.index);
  // Append starts at the current end, Join at the start of the child added last, Insert at the
  // given time but not below 0. Without delays: append 2 s (starts at 0), append 1 s (at 2), join
  // 3 s (also at 2, so the end moves to 5), and the next append starts at 5.
  const double placement = place == SequencePlace::Append ? owner->duration
                           : place == SequencePlace::Join ? list.last_placement
                                                          : std::max(0.0, at);
  placed.parent = sequence.index;
  placed.placement = placement;
  placed.previous = list.last_child;
  // Children form a linked list through their extras, in the order they were added.
  if (list.last_child == kNoTweenSlot)
    list.first_child = child.index;
  else
    pool_.Extras(list.last_child).next = child.index;
  list.last_child = child.index;
  list.last_placement = placement;
  core->flags |= kNested;
  nested_.push_back(child.index);
  // The sequence lasts until its latest child ends: a child placed at 1 with delay 0.5 and full
  // duration 2 ends at 3.5, so a 3 s sequence grows to 3.5 and a 4 s one stays.
  owner->duration =
      std::max(owner->duration, placement + core->delay + TweenTimeline::FullDuration(*core));
  dirty_ = true;  // leaves the live list at the next sweep
  return true;
}

void TweenRegistry::Extend(TweenSlotRef sequence, double seconds) {
  TweenCore* core = Core(sequence);
  // Adds empty time at the end, which moves the start of the next Append; a negative amount adds
  // nothing.
  if (core && core->kind == TweenKind::Sequence && !(core->flags & kStarted))
    core->duration += std::max(0.0, seconds);
}

void TweenRegistry::Finish(std::uint32_t slot) {
  TweenCore& core = pool_.Core(slot);
  core.flags &= ~kPlaying;
  // Without auto-kill the tween stays live but stopped, so its handle still works. If it is
  // already dead, Kill returns at once.
  if (core.flags & kAutoKill) Kill(slot, KillMode::Notify);
}

// Goto and complete: a failure ends the tween as it does during an update.
void TweenRegistry::JumpTo(std::uint32_t slot, double time, bool play) {
  TweenCore& core = pool_.Core(slot);
  // Set before the jump so that Finish has the last word: a jump that reaches the end leaves the
  // tween stopped even with `play`.
  core.flags = play ? (core.flags | kPlaying) : (core.flags & ~kPlaying);
  try {
    if (timeline_.JumpTo(slot, time)) Finish(slot);
  } catch (const std::exception& e) {
    Fail(slot, e.what());
  } catch (...) {
    Fail(slot, "unknown failure");
  }
}

void TweenRegistry::SetPlaying(TweenSlotRef ref, bool playing) {
  TweenCore* core = TopLevel(ref);
  // Play on a completed tween is ignored; Goto does not pass this check and can set it playing
  // again.
  if (!core || (playing && (core->flags & kComplete))) return;
  core->flags = playing ? (core->flags | kPlaying) : (core->flags & ~kPlaying);
}

bool TweenRegistry::IsPlaying(TweenSlotRef ref) {
  const TweenCore* core = TopLevel(ref);
  return core && (core->flags & kPlaying);
}

bool TweenRegistry::Complete(TweenSlotRef ref) {
  return Run([&] {
    TweenCore* core = TopLevel(ref);
    // An endless tween has no end to jump to.
    if (!core || core->loops < 0) return false;
    JumpTo(ref.index, TweenTimeline::FullDuration(*core), false);
    return true;
  });
}

void TweenRegistry::Goto(TweenSlotRef ref, double time, bool play) {
  Run([&] {
    if (TopLevel(ref)) JumpTo(ref.index, time, play);
  });
}

void TweenRegistry::Kill(TweenSlotRef ref, bool complete) {
  Run([&] { KillOne(ref, complete); });
}

bool TweenRegistry::KillOne(TweenSlotRef ref, bool complete) {
  TweenCore* core = TopLevel(ref);
  if (!core) return false;
  if (complete && core->loops >= 0) JumpTo(ref.index, TweenTimeline::FullDuration(*core), false);
  // The jump may already have killed the tween, through auto-kill or a callback, so the reference
  // is looked up again. The result is true either way, and the kill is counted once.
  if (Core(ref)) Kill(ref.index, KillMode::Notify);
  return true;
}

// Chooses first and kills afterwards, because completing or a kill callback can create tweens and
// grow active_ during the loop. The stored generation makes KillOne pass over, and not count, a
// tween that an earlier callback has killed meanwhile.
template <class P>
int TweenRegistry::KillWhere(P&& matches, bool complete) {
  return Run([&] {
    const std::size_t from = chosen_.size();
    for (std::uint32_t slot : active_) {
      if (slot == kNoTweenSlot) continue;
      const TweenCore& core = pool_.Core(slot);
      if (!(core.flags & (kDead | kNested)) && matches(slot, core))
        chosen_.push_back({slot, core.generation});
    }
    return KillChosen(from, complete);
  });
}

// Kills what was chosen from `from` on. Callbacks may start kills of their own: those choose past
// the end of this call's entries and give back only their own, so indices here stay valid.
int TweenRegistry::KillChosen(std::size_t from, bool complete) {
  const std::size_t end = chosen_.size();
  int killed = 0;
  // KillOne takes its reference by value, so a nested kill may reallocate chosen_ while it runs.
  for (std::size_t i = from; i < end; ++i) killed += KillOne(chosen_[i], complete) ? 1 : 0;
  chosen_.resize(from);
  return killed;
}

int TweenRegistry::KillAll(bool complete) {
  return KillWhere([](std::uint32_t, const TweenCore&) { return true; }, complete);
}

int TweenRegistry::Kill(TweenId id, bool complete) {
  return KillWhere(
      [&](std::uint32_t slot, const TweenCore&) {
        // An empty id matches nothing, not even tweens without an id. HasExtras is asked first
        // because Extras would mark them as in use.
        return id && pool_.HasExtras(slot) && pool_.Extras(slot).id == id;
      },
      complete);
}

int TweenRegistry::KillTarget(const Object& target, bool complete) {
  // An object never aimed at has no life token yet, and no tweens.
  if (!target.LifeIfMade()) return 0;
  return Run([&] {
    const std::size_t from = chosen_.size();
    for (std::uint32_t slot = target.LifeIfMade()->first_tween; slot != kNoTweenSlot;
         slot = pool_.Entry(slot).target_next) {
      const TweenCore& core = pool_.Core(slot);
      // The target's list still holds killed tweens awaiting the sweep, and nested ones too; both
      // are passed over.
      if (!(core.flags & (kDead | kNested))) chosen_.push_back({slot, core.generation});
    }
    return KillChosen(from, complete);
  });
}

void TweenRegistry::SetTarget(TweenSlotRef ref, const Object& target) {
  if (!Core(ref)) return;
  // A tween has one pair of target links, so it must leave the old list before it joins another.
  UnlinkTarget(ref.index);
  LinkTarget(ref.index, target.Life());
}

// The list stays in creation order, so kills by target need no sort: a new tween goes last, a
// retargeted one walks back to its place.
void TweenRegistry::LinkTarget(std::uint32_t slot, std::shared_ptr<ObjectLife> target) {
  ObjectLife& list = *target;
  TweenEntry& entry = pool_.Entry(slot);
  std::uint32_t before = list.last_tween;
  // With serials 3 and 8 in the list, serial 5 walks back past 8, stops at 3 and goes between
  // them. A new tween has the highest serial and stops at once.
  while (before != kNoTweenSlot && pool_.Entry(before).serial > entry.serial)
    before = pool_.Entry(before).target_previous;
  // Refers to the link that will point at this slot: the list head or the predecessor's next. Its
  // old value has to be saved in entry.target_next before it is overwritten.
  std::uint32_t& after =
      before == kNoTweenSlot ? list.first_tween : pool_.Entry(before).target_next;
  entry.target_previous = before;
  entry.target_next = after;
  (after == kNoTweenSlot ? list.last_tween : pool_.Entry(after).target_previous) = slot;
  after = slot;
  // The core shares ownership of the life token, so the list ends stored in it remain usable until
  // this slot is unlinked.
  pool_.Core(slot).target = std::move(target);
}

void TweenRegistry::UnlinkTarget(std::uint32_t slot) {
  TweenCore& core = pool_.Core(slot);
  if (!core.target) return;
  ObjectLife& list = *core.target;
  TweenEntry& entry = pool_.Entry(slot);
  (entry.target_previous == kNoTweenSlot ? list.first_tween
                                         : pool_.Entry(entry.target_previous).target_next) =
      entry.target_next;
  (entry.target_next == kNoTweenSlot ? list.last_tween
                                     : pool_.Entry(entry.target_next).target_previous) =
      entry.target_previous;
  entry.target_previous = entry.target_next = kNoTweenSlot;
  // Reset last, since this may free the ObjectLife that `list` refers to.
  core.target.reset();
}

std::vector<TweenSlotRef> TweenRegistry::PauseAll() {
  std::vector<TweenSlotRef> paused;
  for (std::uint32_t slot : active_) {
    if (slot == kNoTweenSlot) continue;
    TweenCore& core = pool_.Core(slot);
    if (core.flags & (kDead | kNested)) continue;
    core.flags &= ~kPlaying;
    paused.push_back({slot, core.generation});
  }
  return paused;
}

int TweenRegistry::ActiveCount() {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [this](std::uint32_t slot) {
    return slot != kNoTweenSlot && !(pool_.Core(slot).flags & (kDead | kNested));
  }));
}

void TweenRegistry::Kill(std::uint32_t slot, KillMode mode) {
  TweenCore& core = pool_.Core(slot);
  // A second kill stops here, so the slot is counted and queued only once even if on_kill leads
  // back to the same tween.
  if (core.flags & kDead) return;
  core.flags = (core.flags | kDead) & ~kPlaying;
  // Done before the callback, so handles to this tween are already stale inside on_kill.
  ++core.generation;
  --(core.kind == TweenKind::Sequence ? live_sequences_ : live_tweens_);
  doomed_.push_back(slot);
  dirty_ = true;
  if (mode == KillMode::Notify && pool_.HasExtras(slot))
    InvokeTweenCallback(pool_.Extras(slot).on_kill, "kill");
  if (core.kind != TweenKind::Sequence) return;
  // The links can still be followed after a callback because slots are not released until the
  // sweep.
  for (std::uint32_t child = pool_.Extras(slot).first_child; child != kNoTweenSlot;
       child = pool_.Extras(child).next)
    Kill(child, mode);
}

void TweenRegistry::Sweep() {
  // Loops further up the call stack may still hold slot indexes, so nothing is released until they
  // have ended.
  if (!dirty_ || depth_ > 0) return;
  ++depth_;  // releasing runs destructors of captured state
  // Cleared before the work, so that a kill made by a destructor below sets it again for a later
  // sweep.
  dirty_ = false;
  for (std::uint32_t slot : nested_) LeaveActive(slot);
  nested_.clear();
  // The size is read on each round: a destructor may kill more tweens, and those join doomed_ and
  // are released in this same loop.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    LeaveActive(doomed_[i]);
    UnlinkTarget(doomed_[i]);
    pool_.Release(doomed_[i]);
  }
  doomed_.clear();
  // Compacts only when more than half the entries are holes: 5 of 10 stay, 6 of 10 are removed.
  if (active_holes_ * 2 > active_.size()) CompactActive();
  --depth_;
}

// Leaves a hole instead of erasing, so the positions of the other tweens still hold. A slot
// already out, such as a nested child killed later, is not counted twice.
void TweenRegistry::LeaveActive(std::uint32_t slot) {
  std::uint32_t& at = pool_.Entry(slot).active_at;
  if (at == kNoTweenSlot) return;
  active_[at] = kNoTweenSlot;
  at = kNoTweenSlot;
  ++active_holes_;
}

void TweenRegistry::CompactActive() {
  if (active_holes_ == 0) return;
  std::erase(active_, kNoTweenSlot);
  // Erasing shifts the remaining slots, so their stored positions are written anew; their order
  // does not change.
  for (std::size_t i = 0; i < active_.size(); ++i)
    pool_.Entry(active_[i]).active_at = static_cast<std::uint32_t>(i);
  active_holes_ = 0;
}

}  // namespace Engine
