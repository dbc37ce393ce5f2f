#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class World;
}

// A fingerprint of where a run ended, equal for runs that played alike on any machine: FNV-1a
// (64 bits) over a canonical text of the active objects (name, local position, rotation and
// scale in thousandths), the prefs store and the error and warning counts.
std::string StateText(const Engine::World& world);
std::uint64_t Fnv1a64(std::string_view bytes);
// Sixteen lower-case hex digits.
std::string StateHash(const Engine::World& world);
