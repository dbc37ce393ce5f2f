#pragma once
#include <cstdint>

namespace Engine {

// Restart jumps back to the start after each loop; Yoyo plays every other loop backwards, so an
// even count of loops ends where it began.
enum class LoopType : std::uint8_t { Restart, Yoyo };

}  // namespace Engine
