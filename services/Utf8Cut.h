#pragma once
#include <cstddef>
#include <string_view>

namespace TOLM {

// The first `max_characters` characters of UTF-8 text; a character is never split.
std::string_view Utf8Cut(std::string_view text, std::size_t max_characters);

}  // namespace TOLM
