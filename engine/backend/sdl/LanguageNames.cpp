/*
 * Turns a two-letter language code into its English name by a linear search of a fixed table.
 */
#include "engine/backend/sdl/LanguageNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

// The array's size is written out, so adding a language means raising the 30 as well.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNames{{
    {"ar", "Arabic"},   {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"cs", "Czech"},
    {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},  {"et", "Estonian"},   {"fi", "Finnish"},   {"fr", "French"},
    {"he", "Hebrew"},   {"hi", "Hindi"},      {"hu", "Hungarian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"kk", "Kazakh"},     {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},  {"nl", "Dutch"},      {"pl", "Polish"},    {"pt", "Portuguese"},
    {"ro", "Romanian"}, {"ru", "Russian"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},  {"uk", "Ukrainian"},
}};

}  // namespace

std::string EnglishLanguageName(std::string_view code) {
  // The whole lower-cased code has to equal a table entry: "RU" becomes "ru" and is found, while
  // "en-US" becomes "en-us" and gives an empty string. Callers must pass the language without its
  // region.
  std::string lower(code);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [&](const auto& name) { return name.first == lower; });
  return it == kNames.end() ? std::string() : std::string(it->second);
}

}  // namespace Engine
