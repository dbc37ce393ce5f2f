#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace TOLM::Audio {

class AudioStream;

// The states behind PlayingSound handles, kept in slots that are used again once every copy of
// a handle is gone, so that starting a sound allocates nothing. A handle names its slot by index
// and generation: a slot let go counts a new generation, and a handle from before reads as one
// without a channel. Main thread only.
class SoundHandlePool {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no slot
    explicit operator bool() const { return generation != 0; }
  };

  // A slot holding the channel, with a stop listener on it that lets go of the channel.
  static Id Acquire(const std::shared_ptr<AudioStream>& stream);
  // One more copy of the handle.
  static void AddRef(Id id);
  // One copy fewer; the last takes its listener off the channel and frees the slot.
  static void Release(Id id);
  // Takes the listener off the channel now; copies stay, without a channel.
  static void Detach(Id id);
  // The channel, or none when the sound stopped or the slot is no longer this handle's.
  static AudioStream* Stream(Id id);

  // Slots in use, and all there are.
  static std::size_t InUse();
  static std::size_t Capacity();
  // The end of the run: every slot lets go of its channel; the handles left read as empty.
  static void Reset();
};

}  // namespace TOLM::Audio
