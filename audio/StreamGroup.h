#pragma once
#include <cstdint>

#include "foundation/AudioGroupSettings.h"

namespace TOLM::Audio {

// The game's audio groups; the value is the group's index among the configured groups.
enum class StreamGroup : std::int32_t {
  FX = AudioGroupSettings::FX,
  VOICE = AudioGroupSettings::VOICE,
  MUSIC = AudioGroupSettings::MUSIC
};

}  // namespace TOLM::Audio
