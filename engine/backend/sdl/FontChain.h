#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/backend/sdl/CachedFile.h"
#include "engine/backend/sdl/FontFiles.h"
#include "engine/backend/sdl/FrameCache.h"

namespace Engine {

// Opened fonts by script, pixel size, weight and outline. A face whose file cannot be opened is
// reported once and replaced by the Latin face.
class FontChain {
 public:
  explicit FontChain(FontFiles files);
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // nullptr when not even the Latin face opens. The font is set up for the script's shaping.
  TTF_Font* Get(Script script, int size_px, bool bold, int outline_px);
  void Sweep(long frame) { fonts_.Sweep(frame); }
  // Closes the fonts the current frame did not use.
  void DropUnused() { fonts_.DropUnused(); }

 private:
  // Which file, at which size, with which outline, emboldened or not.
  using Key = std::tuple<const std::string*, int, int, bool>;

  TTF_Font* Open(const FontFace& face, int size_px, bool bold, int outline_px);
  TTF_Font* OpenFile(const std::string& file, int size_px);

  FontFiles files_;
  // Declared before the fonts, so that they are closed before their files are let go.
  std::map<std::string, std::unique_ptr<CachedFile>> files_read_;
  FrameCache<Key, TTF_Font*> fonts_;
  std::set<std::string> broken_;
};

}  // namespace Engine
