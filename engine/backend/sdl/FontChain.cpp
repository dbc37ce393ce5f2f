/*
 * Opens fonts on demand and keeps them in a frame-aged cache. Get() picks the script's face,
 * Open() chooses its file and looks in the cache, and OpenFile() reads through a block cache
 * shared by all sizes of that file. A file that fails goes into broken_ and is not tried again at
 * any size.
 */
#include "engine/backend/sdl/FontChain.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Fonts unused for this long are closed (a minute at 60 frames a second).
constexpr long kFontMaxAge = 3600;

}  // namespace

FontChain::FontChain(FontFiles files)
    : files_(std::move(files)), fonts_(kFontMaxAge, [](TTF_Font*& font) {
        if (font) TTF_CloseFont(font);
      }) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

FontChain::~FontChain() {
  // Fonts must be closed while SDL_ttf is still running; the member's own destructor would come
  // after TTF_Quit().
  fonts_.Clear();
  TTF_Quit();
}

// Through one block cache per file for all its sizes: see CachedFile.
TTF_Font* FontChain::OpenFile(const std::string& file, int size_px) {
  auto it = files_read_.find(file);
  if (it == files_read_.end())
    it = files_read_.emplace(file, std::make_unique<CachedFile>(file)).first;
  if (it->second->Size() == 0) return TTF_OpenFont(file.c_str(), size_px);  // for its error
  SDL_RWops* source = it->second->NewReader();
  // The 1 makes SDL_ttf close the reader together with the font.
  return source ? TTF_OpenFontRW(source, 1, size_px) : nullptr;
}

TTF_Font* FontChain::Open(const FontFace& face, int size_px, bool bold, int outline_px) {
  const bool own_bold = bold && !face.bold.empty();
  const std::string& file = own_bold ? face.bold : face.regular;
  if (file.empty() || broken_.contains(file)) return nullptr;
  const bool embolden = bold && !own_bold;
  // The key holds the string's address inside files_, which stays put because a FontChain cannot
  // be copied.
  const Key key{&file, size_px, outline_px, embolden};
  if (TTF_Font** found = fonts_.Find(key)) return *found;
  TTF_Font* font = OpenFile(file, size_px);
  if (!font) {
    Log::Error("Cannot open the font " + file + ": " + TTF_GetError());
    broken_.insert(file);
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontStyle(font, embolden ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font, outline_px);
  return fonts_.Insert(key, font);
}

TTF_Font* FontChain::Get(Script script, int size_px, bool bold, int outline_px) {
  size_px = std::max(1, size_px);
  TTF_Font* font = Open(files_.For(script), size_px, bold, outline_px);
  if (!font) font = Open(files_.latin, size_px, bold, outline_px);
  if (!font) return nullptr;
  // Set on every call, because a cached font can serve several scripts, as the Latin face does
  // when it stands in for others.
  TTF_SetFontScriptName(font, TextSegmenter::Code(script));
  TTF_SetFontDirection(
      font, TextSegmenter::IsRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

}  // namespace Engine
