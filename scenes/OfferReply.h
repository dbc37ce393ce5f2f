#pragma once
#include <cstdint>

namespace TOLM::SceneManagement {

// What a between-scene offer did with a switch.
enum class OfferReply : std::uint8_t {
  Skipped = 0,      // nothing done: ask the next offer
  ShownNoAds = 1,   // shown without an advertisement; the switch goes on, possibly redirected
  ShowWithAds = 2,  // an advertisement is on screen; the switch waits for its closed event
};

}  // namespace TOLM::SceneManagement
