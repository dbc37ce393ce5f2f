#pragma once
#include <cstdint>
#include <span>

#include "engine/audio/DecodedAudio.h"

namespace Engine {

// Decodes a whole Ogg Vorbis file held in memory.
DecodedAudio DecodeVorbis(std::span<const std::uint8_t> bytes);

}  // namespace Engine
