#pragma once
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/TextRenderer.h"
#include "engine/render/DrawList.h"

namespace Bench {

// The picture of a draw list as the renderer's limit: every sprite rasterised once at the size
// it shows, in the renderer's own pixel format, and copied 1:1 to where it shows; text and
// solid shapes as the game draws them. No engine, no per-frame resampling.
class BlitPicture {
 public:
  BlitPicture(SDL_Renderer* renderer, Engine::TextRenderer& text, const Engine::DrawList& list,
              int height);
  ~BlitPicture();
  BlitPicture(const BlitPicture&) = delete;
  BlitPicture& operator=(const BlitPicture&) = delete;

  void Draw();

 private:
  struct Item {
    SDL_Texture* texture;  // nullptr: a solid rectangle
    SDL_Rect target;
    SDL_Color color;
    std::optional<SDL_Rect> clip;
    const Engine::DrawCommand* text;
  };

  SDL_Texture* TextureFor(Engine::TextureId id, int width, int height);

  SDL_Renderer* renderer_;
  Engine::TextRenderer& text_;
  const Engine::DrawList& list_;
  float height_;
  std::vector<Item> items_;
  std::map<std::tuple<Engine::TextureId, int, int>, SDL_Texture*> textures_;
};

}  // namespace Bench
