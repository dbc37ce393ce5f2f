#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/PunchMotion.h"
#include "engine/tween/ShakeMotion.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSetter.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

constexpr std::uint32_t kNoTweenSlot = std::numeric_limits<std::uint32_t>::max();
// Times within this of an end count as the end, so sums of frame deltas land exactly.
constexpr double kTweenTimeEpsilon = 1e-5;

enum class TweenKind : std::uint8_t { Value, Shake, Punch, Sequence, Empty };

using TweenVibration = std::variant<std::monostate, ShakeMotion, PunchMotion>;

namespace TweenFlag {
constexpr std::uint16_t kPlaying = 1 << 0;
constexpr std::uint16_t kStarted = 1 << 1;
constexpr std::uint16_t kComplete = 1 << 2;
constexpr std::uint16_t kUnscaled = 1 << 3;
constexpr std::uint16_t kRelative = 1 << 4;
constexpr std::uint16_t kFrom = 1 << 5;
constexpr std::uint16_t kAutoKill = 1 << 6;
constexpr std::uint16_t kNested = 1 << 7;  // owned by a sequence
constexpr std::uint16_t kNearestTurn = 1 << 8;
constexpr std::uint16_t kSnap = 1 << 9;
constexpr std::uint16_t kHasUpdate = 1 << 10;
constexpr std::uint16_t kDead = 1 << 11;        // killed, waiting for its slot to be released
constexpr std::uint16_t kHasExtras = 1 << 12;   // its TweenExtras may hold something
constexpr std::uint16_t kHeapSetter = 1 << 13;  // its setter must be freed
}  // namespace TweenFlag

// What every frame reads, kept small and apart from the rest so updating many tweens stays in
// cache. A sequence uses only the timing part. What a kill reads and frees comes first, together.
struct TweenCore {
  std::uint32_t generation = 1;
  std::uint16_t flags = 0;
  TweenKind kind = TweenKind::Empty;
  Ease ease = Ease::Linear;
  std::shared_ptr<ObjectLife> target;
  TweenSetter setter;
  double time = 0;  // play time over all loops; counts up from -delay while the delay runs
  double duration = 0;
  float delay = 0;
  std::int32_t loops = 1;  // -1 endless
  float rate = 0;          // 1 / duration, from the start of a value tween on
  LoopType loop_type = LoopType::Restart;
  TweenValue start;
  TweenValue end;  // the given end (or offset) until the tween starts
};

// Read when a tween is made, starts or is killed: one cache line, so killing many tweens touches
// little besides their cores.
struct alignas(64) TweenEntry {
  TweenGetter getter;
  std::uint64_t serial = 0;                // creation order
  std::uint32_t active_at = kNoTweenSlot;  // place in the live list
  // Place among the tweens of the same target.
  std::uint32_t target_previous = kNoTweenSlot;
  std::uint32_t target_next = kNoTweenSlot;
};

// Callbacks, keys, motions and sequence places: only tweens given one of them have their
// TweenExtras touched (TweenFlag::kHasExtras), so the others are made and killed without it.
struct TweenExtras {
  std::function<void()> on_complete;
  std::function<void()> on_update;
  std::function<void()> on_kill;
  TweenId id;
  TweenVibration vibration;
  // Place in the parent sequence.
  std::uint32_t parent = kNoTweenSlot;
  std::uint32_t previous = kNoTweenSlot;
  std::uint32_t next = kNoTweenSlot;
  double placement = 0;
  // A sequence's children and play head.
  std::uint32_t first_child = kNoTweenSlot;
  std::uint32_t last_child = kNoTweenSlot;
  double last_placement = 0;  // where the child added last starts (joins start there too)
  double playhead = 0;
  std::int64_t loop = 0;
};

// Names a slot as it was when handed out; stale once the tween is killed.
struct TweenSlotRef {
  std::uint32_t index = kNoTweenSlot;
  std::uint32_t generation = 0;
  bool operator==(const TweenSlotRef&) const = default;
};

}  // namespace Engine
