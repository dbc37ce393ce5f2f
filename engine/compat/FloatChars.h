#pragma once
#include <charconv>

// Shortest round-trip text of floats and its strict reader, with the results of std::to_chars
// and std::from_chars, built on the C library alone for standard libraries that lack those.
namespace Engine::FloatChars {

// Like std::to_chars(first, last, value): fixed or scientific, whichever is shorter.
std::to_chars_result Shortest(char* first, char* last, float value);
std::to_chars_result Shortest(char* first, char* last, double value);
// Like std::to_chars(first, last, value, std::chars_format::scientific).
std::to_chars_result ShortestScientific(char* first, char* last, float value);
std::to_chars_result ShortestScientific(char* first, char* last, double value);
// Like std::from_chars(first, last, value): no leading '+' or blank, no hexadecimal.
std::from_chars_result Parse(const char* first, const char* last, float& value);
std::from_chars_result Parse(const char* first, const char* last, double& value);

}  // namespace Engine::FloatChars
