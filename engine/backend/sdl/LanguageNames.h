#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The English name of an ISO 639-1 language code ("ru" -> "Russian", any case); empty for a
// code the game has no name for.
std::string EnglishLanguageName(std::string_view code);

}  // namespace Engine
