#pragma once
#include <string>

#include <SDL.h>
#include <imgui.h>

namespace Engine {

// A Dear ImGui font in an atlas of its own, rasterised with its texture the first time it is
// asked for: a face the overlay never shows costs no memory. Text in it is drawn with its
// texture pushed (ImDrawList::PushTextureID with the atlas's TexID).
class LazyFont {
 public:
  // `ranges` must outlive this.
  LazyFont(SDL_Renderer* renderer, std::string file, float pixels, const ImWchar* ranges);
  ~LazyFont();
  LazyFont(const LazyFont&) = delete;
  LazyFont& operator=(const LazyFont&) = delete;

  // nullptr when the file cannot be read or its texture made (reported once).
  ImFont* Get();

 private:
  ImFont* Make();

  SDL_Renderer* renderer_;
  std::string file_;
  float pixels_;
  const ImWchar* ranges_;
  ImFontAtlas atlas_;
  SDL_Texture* texture_ = nullptr;
  ImFont* font_ = nullptr;
  bool tried_ = false;
};

// The font file added to `atlas`; nullptr when the file is missing (the atlas would stop the
// program on it).
ImFont* AddFontFile(ImFontAtlas& atlas, const std::string& file, float pixels,
                    const ImWchar* ranges);

}  // namespace Engine
