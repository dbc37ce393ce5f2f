#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A stretch of plain text with one style.
struct TextSegment {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  bool bold = false;
  bool colored = false;  // `color` replaces the text's own colour
  Color color;
};

// Markup of texts: <b>…</b>, <color=#RRGGBB>…</color>, <color=#RRGGBBAA>…</color> and a few colour
// names (black, blue, green, grey, orange, red, white, yellow). Tags nest; tags that are unknown,
// malformed or unbalanced stay in the text as written.
class RichText {
 public:
  // Fills `plain` with the text without its tags and `segments` with its styled stretches, which
  // cover `plain` end to end. Without `rich`, the source is one plain segment.
  static void Parse(std::string_view source, bool rich, std::string& plain,
                    std::vector<TextSegment>& segments);
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace Engine
