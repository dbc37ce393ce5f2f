/*
 * Hands out the measurer for text layout: the installed one, or else a fixed-width one whose
 * result depends only on its arguments.
 */
#include "engine/render/TextMeasurer.h"

namespace Engine {
namespace {

const TextMeasurer* g_installed = nullptr;

}  // namespace

const TextMeasurer& TextMeasurer::Current() {
  static const FixedTextMeasurer fixed;
  return g_installed ? *g_installed : fixed;
}

void TextMeasurer::Install(const TextMeasurer* measurer) {
  g_installed = measurer;
}

Vector2 FixedTextMeasurer::Measure(std::string_view utf8, float size_px, bool bold) const {
  int characters = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++characters;  // count code points, not bytes
  // Three characters at 20 px give 3 * 20 * 0.55 = 33 wide, or 36 in bold, and 24 high.
  return {static_cast<float>(characters) * size_px * (bold ? 0.6f : 0.55f), LineHeight(size_px)};
}

}  // namespace Engine
