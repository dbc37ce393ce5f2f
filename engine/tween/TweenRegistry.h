#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTimeline.h"

namespace Engine {

enum class SequencePlace { Append, Join, Insert };

// The one set of live tweens behind Tweens and the handles. Kills only mark a slot; slots are
// released when no update or callback is running, so a callback may kill anything (itself
// included) and the walk over the live list stays valid.
class TweenRegistry {
 public:
  static constexpr int kDefaultTweenCapacity = 200;
  static constexpr int kDefaultSequenceCapacity = 50;
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  static TweenRegistry& Instance();

  void SetCapacity(int tweens, int sequences);
  void SetDefaultEase(Ease ease) { default_ease_ = ease; }
  Ease DefaultEase() const { return default_ease_; }
  void SetRandomSeed(std::uint64_t seed);
  std::uint64_t NextSeed() { return random_seed_ + ++seeds_drawn_; }
  void Update(float delta, float unscaled_delta);
  void Reset();

  TweenSlotRef Create(TweenKind kind, const Object* target);
  // Null once the tween was killed.
  TweenCore* Core(TweenSlotRef ref);
  TweenEntry* Entry(TweenSlotRef ref);
  // Marks the extras as in use: ask for them only to give a tween something it keeps there.
  TweenExtras* Extras(TweenSlotRef ref);

  // False (with a warning) when the sequence or the tween has played, or the tween has a place.
  bool Add(TweenSlotRef sequence, TweenSlotRef child, SequencePlace place, double at = 0);
  void Extend(TweenSlotRef sequence, double seconds);

  // Control of tweens that are not inside a sequence; a sequence's children follow it.
  void SetPlaying(TweenSlotRef ref, bool playing);
  bool IsPlaying(TweenSlotRef ref);
  bool Complete(TweenSlotRef ref);
  void Goto(TweenSlotRef ref, double time, bool play);
  void Kill(TweenSlotRef ref, bool complete);
  int KillAll(bool complete);
  int Kill(TweenId id, bool complete);
  int KillTarget(const Object& target, bool complete);
  void SetTarget(TweenSlotRef ref, const Object& target);
  // Pauses every tween; returns all of them (now all paused, whether or not they played before),
  // in creation order.
  std::vector<TweenSlotRef> PauseAll();
  int ActiveCount();

 private:
  enum class KillMode { Silent, Notify };

  TweenRegistry();
  template <class F>
  auto Run(F&& work);
  template <class P>
  int KillWhere(P&& matches, bool complete);
  int KillChosen(std::size_t from, bool complete);
  TweenCore* TopLevel(TweenSlotRef ref);
  bool Encloses(std::uint32_t outer, std::uint32_t inner);
  void Grow(int& capacity, int needed, const char* what);
  void Reserve();
  void AdvanceAll(std::size_t& next, std::size_t count, float delta, float unscaled_delta);
  void Advance(std::uint32_t slot, float delta, float unscaled_delta);
  void JumpTo(std::uint32_t slot, double time, bool play);
  void Finish(std::uint32_t slot);
  void Fail(std::uint32_t slot, const char* what);
  bool KillOne(TweenSlotRef ref, bool complete);
  void Kill(std::uint32_t slot, KillMode mode);
  void Sweep();
  void LinkTarget(std::uint32_t slot, std::shared_ptr<ObjectLife> target);
  void UnlinkTarget(std::uint32_t slot);
  void LeaveActive(std::uint32_t slot);
  void CompactActive();

  TweenPool pool_;
  TweenTimeline timeline_{pool_};
  // Tweens outside sequences, in creation order; kills leave holes (kNoTweenSlot).
  std::vector<std::uint32_t> active_;
  std::vector<TweenSlotRef> chosen_;   // what kills under way will kill, outermost first
  std::vector<std::uint32_t> doomed_;  // killed, slot not yet released
  std::vector<std::uint32_t> nested_;  // joined a sequence, still in the live list
  std::size_t active_holes_ = 0;
  std::uint64_t serials_ = 0;
  int tween_capacity_ = kDefaultTweenCapacity;
  int sequence_capacity_ = kDefaultSequenceCapacity;
  int live_tweens_ = 0;
  int live_sequences_ = 0;
  Ease default_ease_ = kDefaultEase;
  std::uint64_t random_seed_ = 0;
  std::uint64_t seeds_drawn_ = 0;
  int depth_ = 0;  // updates and callbacks under way
  bool dirty_ = false;
};

}  // namespace Engine
