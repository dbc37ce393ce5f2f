#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class World;
}

// A fingerprint of where a run ended, equal for runs that played alike on any machine: FNV-1a
// (64 bits) over a canonical text of the active objects (name, local position, rotation and
// scale in thousandths), the prefs store and the errors and warnings logged since the run began.
std::string StateText(const Engine::World& world);
// The run begins: lines logged before (by the tools that set it up) are not its own.
void NoteRunStart();
std::uint64_t Fnv1a64(std::string_view bytes);
// Sixteen lower-case hex digits.
std::string StateHash(const Engine::World& world);
