/*
 * Names the installed font files for each script and maps a script to its face, with Latin as the
 * fallback.
 */
#include "engine/backend/sdl/FontFiles.h"

namespace Engine {

FontFiles FontFiles::System() {
  const std::string fonts = "/usr/share/fonts/truetype/";
  // The order must match the fields of FontFiles. The last face has no bold file, so FontChain
  // emboldens its regular one.
  return {
      {fonts + "dejavu/DejaVuSans.ttf", fonts + "dejavu/DejaVuSans-Bold.ttf"},
      {fonts + "noto/NotoSansArabic-Regular.ttf", fonts + "noto/NotoSansArabic-Bold.ttf"},
      {fonts + "noto/NotoSansHebrew-Regular.ttf", fonts + "noto/NotoSansHebrew-Bold.ttf"},
      {fonts + "noto/NotoSansDevanagari-Regular.ttf", fonts + "noto/NotoSansDevanagari-Bold.ttf"},
      {fonts + "noto/NotoSansThai-Regular.ttf", fonts + "noto/NotoSansThai-Bold.ttf"},
      {fonts + "nanum/NanumGothic.ttf", fonts + "nanum/NanumGothicBold.ttf"},
      {fonts + "droid/DroidSansFallbackFull.ttf", ""},
  };
}

// The reference points into this object, and FontChain uses the addresses of its strings as cache
// keys.
const FontFace& FontFiles::For(Script script) const {
  switch (script) {
    case Script::Arabic:
      return arabic;
    case Script::Hebrew:
      return hebrew;
    case Script::Devanagari:
      return devanagari;
    case Script::Thai:
      return thai;
    case Script::Hangul:
      return hangul;
    case Script::Han:
      return han;
    default:
      return latin;
  }
}

}  // namespace Engine
