/*
 * Decodes UTF-8 and cuts a line into runs by script, using a table of code point ranges. Split
 * walks the text once, decoding with Next and classifying with ScriptOf, and either extends the
 * last run or opens a new one. The runs follow each other without gaps and cover every byte,
 * malformed ones included, so a caller can cut the text by offset and length. No state is kept
 * between calls.
 */
#include "engine/backend/sdl/TextSegmenter.h"

namespace Engine {
namespace {

// Both ends belong to the range.
struct Range {
  char32_t first, last;
  Script script;
};

// Sorted by first code point.
constexpr Range kRanges[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00C0, 0x024F, Script::Latin},      {0x0370, 0x03FF, Script::Greek},
    {0x0400, 0x052F, Script::Cyrillic},   {0x0590, 0x05FF, Script::Hebrew},
    {0x0600, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0x0E00, 0x0E7F, Script::Thai},
    {0x1100, 0x11FF, Script::Hangul},     {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x2E80, 0x2FDF, Script::Han},
    {0x3040, 0x30FF, Script::Han},        {0x3130, 0x318F, Script::Hangul},
    {0x31F0, 0x31FF, Script::Han},        {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},        {0xA960, 0xA97F, Script::Hangul},
    {0xAC00, 0xD7AF, Script::Hangul},     {0xF900, 0xFAFF, Script::Han},
    {0xFB1D, 0xFB4F, Script::Hebrew},     {0xFB50, 0xFDFF, Script::Arabic},
    {0xFE70, 0xFEFF, Script::Arabic},     {0xFF21, 0xFF3A, Script::Han},
    {0xFF41, 0xFF5A, Script::Han},        {0xFF66, 0xFF9F, Script::Han},
    {0x20000, 0x2FA1F, Script::Han},
};

constexpr char32_t kReplacement = 0xFFFD;

// Gives 0 for a byte that cannot start a sequence, such as a continuation byte.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

}  // namespace

// Needs `at` inside the text. On a bad or cut-off sequence it moves one byte only, so a loop over
// the text still ends and a valid character right after the bad byte is still read.
char32_t TextSegmenter::Next(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const int length = SequenceLength(lead);
  if (length == 0 || at + static_cast<std::size_t>(length) > utf8.size()) {
    ++at;
    return kReplacement;
  }
  // The mask keeps the lead byte's payload bits, and each later byte adds six: C3 A9 gives 3, then
  // (3 << 6) | 0x29 = 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    code = (code << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return code;
}

Script TextSegmenter::ScriptOf(char32_t c) {
  for (const Range& r : kRanges) {
    // Relies on the table's order: once a range starts beyond the character, no later one can hold
    // it. Characters between ranges are Common, as digits and U+FFFD are.
    if (c < r.first) break;
    if (c <= r.last) return r.script;
  }
  return Script::Common;
}

void TextSegmenter::Split(std::string_view utf8, std::vector<ScriptRun>& segments) {
  segments.clear();
  // Numbers read left to right even inside right-to-left text, so they get a run of their own
  // there (a shaper set to right to left would reverse their digits); what follows a number
  // belongs to the text around it.
  bool in_number = false, digit_seen = false;
  // The script before the current number, given back to common characters that follow it.
  Script around = Script::Common;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t start = at;
    const char32_t c = Next(utf8, at);
    const Script script = ScriptOf(c);
    const bool digit = c >= U'0' && c <= U'9';
    const ScriptRun run{start, at - start, script};
    // Stays set for the rest of the line, so leading digits are remembered when the first script
    // turns up.
    digit_seen = digit_seen || digit;
    if (segments.empty()) {
      segments.push_back(run);
    } else if (in_number) {
      if (!digit) {
        in_number = false;
        // In Hebrew text, "12" followed by a space and a word gives three runs: Hebrew, the
        // number, then Hebrew again from the space on.
        segments.push_back({start, at - start, script == Script::Common ? around : script});
      } else {
        segments.back().length += run.length;
      }
    } else if (digit && IsRightToLeft(segments.back().script)) {
      // Only right-to-left text sets a number apart; in a Latin run the digits simply extend it.
      in_number = true;
      around = segments.back().script;
      segments.push_back({start, at - start, Script::Common});
    } else if (script == Script::Common || script == segments.back().script) {
      segments.back().length += run.length;
    } else if (segments.size() == 1 && segments.back().script == Script::Common &&
               !(digit_seen && IsRightToLeft(script))) {
      // Only leading common characters make a common run: they take the first script seen.
      segments.back().script = script;
      // So "12 abc" is one Latin run, while "12 " before a Hebrew word stays a common run and the
      // word opens its own.
      segments.back().length += run.length;
    } else {
      segments.push_back(run);
    }
  }
}

// Common shares the default with Latin. A script added to the enum needs a case here, or it is
// reported as Latin.
const char* TextSegmenter::Code(Script script) {
  switch (script) {
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Hebrew:
      return "Hebr";
    case Script::Devanagari:
      return "Deva";
    case Script::Thai:
      return "Thai";
    case Script::Hangul:
      return "Hang";
    case Script::Han:
      return "Hani";
    default:
      return "Latn";
  }
}

}  // namespace Engine
