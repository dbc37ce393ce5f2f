#pragma once
#include <cstdint>
#include <string>

namespace TOLM::Audio {

// The game's audio groups; the value is the group's index among the configured groups.
enum class StreamGroup : std::int32_t { FX = 0, VOICE = 1, MUSIC = 2 };

// The name a group goes by in prefs keys and log lines: "FX", "VOICE", "MUSIC", else "Id <index>".
std::string GetDefaultNameGroup(int index);

}  // namespace TOLM::Audio
