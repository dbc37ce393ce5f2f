#pragma once
#include <string>

#include "engine/backend/sdl/TextSegmenter.h"

namespace Engine {

// The font files of one face; an empty bold file makes bold by emboldening the regular one.
struct FontFace {
  std::string regular;
  std::string bold;
};

// One face per script, since a font cannot borrow glyphs from another.
struct FontFiles {
  FontFace latin;  // also Greek, Cyrillic and everything without a face below
  FontFace arabic;
  FontFace hebrew;
  FontFace devanagari;
  FontFace thai;
  FontFace hangul;
  FontFace han;  // also the Japanese kana

  // The Debian font packages the project installs.
  static FontFiles System();
  const FontFace& For(Script script) const;
};

}  // namespace Engine
