#pragma once
#include <string_view>

#include "engine/core/Vector2.h"

namespace Engine {

// Measures text for layout. The headless one is deterministic; the SDL backend installs one that
// measures with the real fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and height in pixels of one line of UTF-8 text at this size.
  virtual Vector2 Measure(std::string_view utf8, float size_px, bool bold) const = 0;
  virtual float LineHeight(float size_px) const = 0;

  static const TextMeasurer& Current();
  // Installs a measurer (not owned; nullptr restores the fixed-width one).
  static void Install(const TextMeasurer* measurer);
};

// Every character is 0.55 em wide (bold 0.6), lines are 1.2 em: stable across machines.
class FixedTextMeasurer : public TextMeasurer {
 public:
  Vector2 Measure(std::string_view utf8, float size_px, bool bold) const override;
  float LineHeight(float size_px) const override { return size_px * 1.2f; }
};

}  // namespace Engine
