#include "audio/SoundHandlePool.h"

#include <vector>

#include "audio/AudioStream.h"
#include "engine/runtime/RunState.h"

namespace TOLM::Audio {
namespace {

// Enough for every sound a scene plays at once; more only grow the pool.
constexpr std::size_t kInitialSlots = 64;

struct Slot {
  std::shared_ptr<AudioStream> stream;
  Engine::Delegate<void()> on_stop;
  std::uint32_t generation = 1;
  std::uint32_t refs = 0;
};

struct Pool {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
  std::size_t in_use = 0;

  Slot* Find(SoundHandlePool::Id id) {
    if (!id || id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.generation == id.generation && slot.refs > 0 ? &slot : nullptr;
  }

  std::uint32_t Take() {
    if (slots.capacity() == 0) {
      slots.reserve(kInitialSlots);
      free.reserve(kInitialSlots);
    }
    if (free.empty()) {
      slots.emplace_back();
      free.reserve(slots.capacity());
      return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t index = free.back();
    free.pop_back();
    return index;
  }

  // The channel goes last: letting go of it may end a custom channel, whose stop may touch
  // other handles.
  void Free(std::uint32_t index) {
    Slot& slot = slots[index];
    const std::shared_ptr<AudioStream> stream = std::move(slot.stream);
    const Engine::Delegate<void()> on_stop = std::move(slot.on_stop);
    slot.stream.reset();
    slot.on_stop = {};
    slot.refs = 0;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free.push_back(index);
    --in_use;
    if (stream) stream->RemoveStopListener(on_stop);
  }
};

// Never destroyed: handles in statics may outlive every other static.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

const Engine::RunState::Registration kRunState{Engine::RunLayer::Audio, "SoundHandlePool",
                                               &SoundHandlePool::Reset};

}  // namespace

SoundHandlePool::Id SoundHandlePool::Acquire(const std::shared_ptr<AudioStream>& stream) {
  Pool& pool = ThePool();
  const std::uint32_t index = pool.Take();
  ++pool.in_use;
  Slot& slot = pool.slots[index];
  const Id id{index, slot.generation};
  slot.refs = 1;
  slot.stream = stream;
  // By index and generation: the slot may be let go (and reused) while the stop tells its
  // listeners, too late to take this one off. Small enough to be held without an allocation.
  slot.on_stop = Engine::Delegate<void()>([id] {
    if (Slot* found = ThePool().Find(id)) found->stream.reset();
  });
  stream->OnStop(slot.on_stop);
  return id;
}

void SoundHandlePool::AddRef(Id id) {
  if (Slot* slot = ThePool().Find(id)) ++slot->refs;
}

void SoundHandlePool::Release(Id id) {
  Pool& pool = ThePool();
  Slot* slot = pool.Find(id);
  if (!slot || --slot->refs > 0) return;
  pool.Free(id.index);
}

void SoundHandlePool::Detach(Id id) {
  Slot* slot = ThePool().Find(id);
  if (!slot || !slot->stream) return;
  const std::shared_ptr<AudioStream> stream = std::move(slot->stream);
  slot->stream.reset();
  stream->RemoveStopListener(slot->on_stop);
}

AudioStream* SoundHandlePool::Stream(Id id) {
  const Slot* slot = ThePool().Find(id);
  return slot ? slot->stream.get() : nullptr;
}

std::size_t SoundHandlePool::InUse() {
  return ThePool().in_use;
}

std::size_t SoundHandlePool::Capacity() {
  return ThePool().slots.size();
}

void SoundHandlePool::Reset() {
  Pool& pool = ThePool();
  for (std::uint32_t i = 0; i < pool.slots.size(); ++i)
    if (pool.slots[i].refs > 0) pool.Free(i);
}

}  // namespace TOLM::Audio
