#pragma once
#include <cstdint>
#include <span>

#include "engine/audio/DecodedAudio.h"

namespace Engine {

// Decodes a RIFF WAVE file held in memory: 16-bit integer PCM or 32-bit float samples.
DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace Engine
