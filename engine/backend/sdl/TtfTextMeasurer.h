#pragma once
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/render/TextMeasurer.h"

namespace Engine {

// Layout measures taken with the fonts that draw the text, so centred text is centred.
class TtfTextMeasurer : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(TextRenderer& text) : text_(text) {}

  Vector2 Measure(std::string_view utf8, float size_px, bool bold) const override {
    return text_.Measure(utf8, size_px, bold);
  }
  float LineHeight(float size_px) const override { return text_.LineHeight(size_px); }

 private:
  TextRenderer& text_;
};

}  // namespace Engine
