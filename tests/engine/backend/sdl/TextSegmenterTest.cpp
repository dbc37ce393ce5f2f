/*
 * Checks how text is cut into runs of one script and how UTF-8 is decoded one code point at a
 * time. The runs of a line are turned into a readable string, so that script, bounds and order
 * compare in one go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/TextSegmenter.h"

namespace Engine {
namespace {

const char* Name(Script s) {
  switch (s) {
    case Script::Common:
      return "Common";
    case Script::Latin:
      return "Latin";
    case Script::Greek:
      return "Greek";
    case Script::Cyrillic:
      return "Cyrillic";
    case Script::Arabic:
      return "Arabic";
    case Script::Hebrew:
      return "Hebrew";
    case Script::Devanagari:
      return "Devanagari";
    case Script::Thai:
      return "Thai";
    case Script::Hangul:
      return "Hangul";
    case Script::Han:
      return "Han";
  }
  return "?";
}

std::string Describe(std::string_view text) {
  std::vector<ScriptRun> segments;
  TextSegmenter::Split(text, segments);
  std::string out;
  // Offsets and lengths count bytes, not letters: in "Ωmega" the Greek run is 2 bytes long and the
  // Latin one starts at offset 2.
  for (const ScriptRun& s : segments)
    out += std::string(Name(s.script)) + "[" + std::string(text.substr(s.offset, s.length)) + "]";
  return out;
}

// Spaces, digits and punctuation have no script of their own: they join the run before them, as in
// "Score: 10 ", or at the start of a line the one after, as in "  12 abc". Digits next to
// right-to-left text are the exception, and a line with no letters stays Common.
TEST(TextSegmenterTest, SplitsLinesIntoRunsOfOneScript) {
  const struct {
    const char* text;
    const char* runs;
  } cases[] = {
      {"Hello", "Latin[Hello]"},
      {"Привет, мир!", "Cyrillic[Привет, мир!]"},
      {"Score: 10 очков", "Latin[Score: 10 ]Cyrillic[очков]"},
      {"  12 abc", "Latin[  12 abc]"},
      {"123 !", "Common[123 !]"},
      {"안녕 你好", "Hangul[안녕 ]Han[你好]"},
      {"ありがとう世界", "Han[ありがとう世界]"},
      {"שלום abc", "Hebrew[שלום ]Latin[abc]"},
      {"مرحبا", "Arabic[مرحبا]"},
      // Numbers in right-to-left text keep their own left-to-right run.
      {"سعرة 120 اليوم", "Arabic[سعرة ]Common[120]Arabic[ اليوم]"},
      {"12 שלום", "Common[12 ]Hebrew[שלום]"},
      {"שלום 7!", "Hebrew[שלום ]Common[7]Hebrew[!]"},
      {"नमस्ते", "Devanagari[नमस्ते]"},
      {"สวัสดี", "Thai[สวัสดี]"},
      {"Ωmega", "Greek[Ω]Latin[mega]"},
      {"e\xCC\x81t\xC3\xA9", "Latin[e\xCC\x81t\xC3\xA9]"},  // combining accent stays
      {"a\xFF"
       "b",
       "Latin[a\xFF"
       "b]"},  // a broken byte is common
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(c.text), c.runs) << c.text;
}

// Next moves at past what it has read. Broken input yields U+FFFD and a step of one byte, so
// "\xE4" followed by "A" leaves the A for the next call. That literal is written in two parts
// because "\xE4A" would read as a single hex escape.
TEST(TextSegmenterTest, DecodesUtf8AndStepsOverBrokenBytes) {
  const struct {
    const char* text;
    char32_t code;
    std::size_t length;
  } cases[] = {
      {"A", U'A', 1},
      {"\xD0\x96", U'Ж', 2},
      {"\xE4\xBD\xA0", U'你', 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xE4\xBD", 0xFFFD, 1},  // cut short
      {"\xE4"
       "A",
       0xFFFD, 1},  // not a continuation
      {"\x80", 0xFFFD, 1},
  };
  for (const auto& c : cases) {
    std::size_t at = 0;
    EXPECT_EQ(TextSegmenter::Next(c.text, at), c.code) << c.text;
    EXPECT_EQ(at, c.length) << c.text;
  }
}

}  // namespace
}  // namespace Engine
