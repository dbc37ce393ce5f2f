#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

// Writing systems that pick a font of their own (the renderer has no glyph fallback).
enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Devanagari, Thai, Hangul, Han };

// A run of UTF-8 text in one script.
struct ScriptRun {
  std::size_t offset = 0;
  std::size_t length = 0;
  Script script = Script::Common;
};

// Splits a line into runs of one script each. Spaces, digits, punctuation and combining marks
// belong to no script and stay in the run around them (leading ones join the first run), except
// that a number in right-to-left text is a common run of its own, read left to right.
class TextSegmenter {
 public:
  static Script ScriptOf(char32_t code_point);
  // Replaces `segments` with the runs of `utf8`, in logical order.
  static void Split(std::string_view utf8, std::vector<ScriptRun>& segments);
  static bool IsRightToLeft(Script script) {
    return script == Script::Arabic || script == Script::Hebrew;
  }
  // The ISO 15924 code the shaper takes ("Latn", "Arab", ...).
  static const char* Code(Script script);
  // Decodes one code point at `at` and moves past it; invalid bytes read as U+FFFD.
  static char32_t Next(std::string_view utf8, std::size_t& at);
};

}  // namespace Engine
