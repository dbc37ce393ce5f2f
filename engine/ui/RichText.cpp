/*
 * Splits marked-up text into plain text and styled segments in one pass. Parser copies characters
 * to the plain text until Apply recognises a tag; Restyle then closes the stretch written so far
 * under the old style and changes the state. Segment offsets count bytes of the plain text, not of
 * the source.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>

namespace Engine {
namespace {

// A colour tag met with this many already open is left in the text.
constexpr int kMaxColorDepth = 8;

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

constexpr std::array<NamedColor, 9> kNamedColors{{{"black", 0x000000},
                                                  {"blue", 0x0000FF},
                                                  {"green", 0x008000},
                                                  {"grey", 0x808080},
                                                  {"gray", 0x808080},
                                                  {"orange", 0xFFA500},
                                                  {"red", 0xFF0000},
                                                  {"white", 0xFFFFFF},
                                                  {"yellow", 0xFFFF00}}};

// Walks the source once, keeping the open tags.
class Parser {
 public:
  Parser(std::string& plain, std::vector<TextSegment>& segments)
      : plain_(plain), segments_(segments) {}

  void Run(std::string_view source) {
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source[i] == '<') {
        // When no tag applies, just the bracket is copied and the scan goes on with the next
        // character, so a real tag further on is still found.
        const std::size_t close = source.find('>', i);
        if (close != std::string_view::npos && Apply(source.substr(i + 1, close - i - 1))) {
          // The loop's own increment then steps past the closing bracket.
          i = close;
          continue;
        }
      }
      plain_.push_back(source[i]);
    }
    Flush();
  }

 private:
  // Returns true when the tag is consumed. Matching is exact, so other case or added spaces make a
  // tag unknown. Bold and colour are counted apart and may close in either order.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Restyle([&] { ++bold_; });
    if (tag == "/b") return bold_ > 0 && Restyle([&] { --bold_; });
    if (tag == "/color") return depth_ > 0 && Restyle([&] { --depth_; });
    constexpr std::string_view kColor = "color=";
    Color color;
    if (!tag.starts_with(kColor) || depth_ == kMaxColorDepth) return false;
    // Parsed before Restyle, so a bad colour leaves the style and the segments untouched.
    if (!RichText::ParseColor(tag.substr(kColor.size()), color)) return false;
    return Restyle([&] { colors_[static_cast<std::size_t>(depth_++)] = color; });
  }

  template <class Change>
  bool Restyle(Change change) {
    // Must run before the change, or the text already written would take the new style.
    Flush();
    change();
    return true;
  }

  void Flush() {
    const auto end = static_cast<std::uint32_t>(plain_.size());
    // Neighbouring tags have no text between them and give no segment. Plain "ab" followed by bold
    // "cd" gives offset 0, length 2 and then offset 2, length 2.
    if (end == start_) return;
    TextSegment segment{start_, end - start_, bold_ > 0, depth_ > 0, {}};
    // The innermost open colour wins; closing it brings back the one below.
    if (depth_ > 0) segment.color = colors_[static_cast<std::size_t>(depth_ - 1)];
    segments_.push_back(segment);
    start_ = end;
  }

  std::string& plain_;
  std::vector<TextSegment>& segments_;
  std::uint32_t start_ = 0;
  // A count, so two nested bold tags need two closing ones.
  int bold_ = 0;
  int depth_ = 0;
  std::array<Color, kMaxColorDepth> colors_{};
};

}  // namespace

void RichText::Parse(std::string_view source, bool rich, std::string& plain,
                     std::vector<TextSegment>& segments) {
  plain.clear();
  segments.clear();
  if (!rich) {
    plain.assign(source);
    // Empty text gives no segments at all, as it does in the rich case.
    if (plain.empty()) return;
    TextSegment whole;
    whole.length = static_cast<std::uint32_t>(plain.size());
    segments.push_back(whole);
    return;
  }
  Parser(plain, segments).Run(source);
}

// Writes `out` only on success. Accepts the value with or without double quotes; names must be in
// lower case.
bool RichText::ParseColor(std::string_view value, Color& out) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
    unsigned hex = 0;
    const char* end = value.data() + value.size();
    const auto [last, error] = std::from_chars(value.data() + 1, end, hex, 16);
    // from_chars stops at the first character that isn't a hex digit, so a value such as #12G456
    // is refused rather than cut short.
    if (error != std::errc() || last != end) return false;
    const bool has_alpha = value.size() == 9;
    // With eight digits the alpha is the low byte: 0xFF000080 is shifted to 0xFF0000, and 0x80 is
    // left for the alpha.
    out = Color::Hex(has_alpha ? hex >> 8 : hex, has_alpha ? Color::Channel(hex) : 1.0f);
    return true;
  }
  for (const NamedColor& named : kNamedColors)
    if (value == named.name) {
      out = Color::Hex(named.rgb);
      return true;
    }
  return false;
}

}  // namespace Engine
