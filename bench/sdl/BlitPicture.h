#pragma once
#include <memory>

struct SDL_Renderer;

namespace Engine {
class DrawList;
class TextRenderer;
}  // namespace Engine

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
  // The textures and rectangles, kept in the source with the SDL types they need.
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace Bench
