#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/FrameCache.h"
#include "engine/backend/sdl/GlyphRun.h"
#include "engine/backend/sdl/TextKey.h"
#include "engine/backend/sdl/TextSegmenter.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Lines of text with the real fonts: each script run in its own font, shaped, on one baseline.
// Rendered lines and measures are cached by text, size, weight and outline; colour is applied
// when drawing, so a fading label reuses its texture.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontFiles files);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  Vector2 Measure(std::string_view utf8, float size_px, bool bold);
  float LineHeight(float size_px);
  // Draws one line with its top-left corner at `top_left` (renderer coordinates, y down),
  // its pixels scaled by `scale`. `pixel_scale` is the output's pixels per coordinate.
  void Draw(std::string_view utf8, const TextStyle& style, SDL_FPoint top_left, float scale,
            float pixel_scale = 1);
  // Starts a frame: drops what has not been used for a while.
  void Sweep(long frame);
  // Drops the lines, measures and fonts the current frame did not use.
  void DropUnused();
  std::size_t CachedRuns() const { return runs_.Size(); }

 private:
  struct Piece {
    SDL_Surface* surface;
    int ascent;
  };

  // Fills segments_ with the script runs of `utf8`, the characters a run's face lacks (such as
  // punctuation missing from some faces) moved to runs of the Latin face, so none is a box.
  void Segment(std::string_view utf8, int size_px, bool bold);
  const GlyphRun& Run(const TextKeyView& key);
  SDL_Texture* Upload(SDL_Surface* surface);
  // The line rendered white; nullptr when nothing of it can be drawn.
  SDL_Surface* RenderLine(std::string_view utf8, int size_px, bool bold, int outline_px);
  SDL_Surface* Compose(int outline_px, bool right_to_left);
  const char* Terminated(std::string_view text);

  SDL_Renderer* renderer_;
  FontChain fonts_;
  FrameCache<TextKey, GlyphRun, TextKeyLess> runs_;
  FrameCache<TextKey, Vector2, TextKeyLess> measures_;
  std::vector<ScriptRun> scripts_;
  std::vector<ScriptRun> segments_;
  std::vector<Piece> pieces_;
  std::string scratch_;
};

}  // namespace Engine
