/*
 * Draws the same two tinted, translucent textures once with the renderer's own scaling and once
 * through ScaledCopy, each time into a fresh memory target, and demands that the two images agree
 * in every channel of every pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/ScaledCopy.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"

namespace Engine::Testing {
namespace {

constexpr int kSide = 48;

// A translucent gradient, so that scaling, blending and tinting all show in the pixels.
SDL_Texture* Gradient(SDL_Renderer* renderer, int side, Uint8 red) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  // With side 48 the largest alpha is 64 + (47 + 47) * 2 = 252, which still fits a byte; a side of
  // 49 would reach 256 and wrap to 0.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, red, static_cast<Uint8>(x * 255 / side),
                      static_cast<Uint8>(y * 255 / side), static_cast<Uint8>(64 + (x + y) * 2));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture, 200, 255, 128);
  SDL_SetTextureAlphaMod(texture, 180);
  return texture;
}

struct Draw {
  SDL_Rect target;
  Uint8 red;
};

// Draws scaled the way the renderer does it on its own, or through ScaledCopy: two sprites in one
// frame share its texture, and one reaches past the edge of the output.
Pixels Drawn(bool through_scaled_copy) {
  SoftwareTarget target(64, 64);
  SDL_Renderer* renderer = target.Renderer();
  ScaledCopy scaled(renderer);
  // The first target shrinks the 48-pixel square both ways; the second widens it to 50, flattens
  // it to 41 and runs to (80, 81), past the 64 by 64 output.
  const Draw draws[] = {{{3, 5, 37, 29}, 255}, {{30, 40, 50, 41}, 40}};
  SDL_Texture* textures[] = {Gradient(renderer, kSide, draws[0].red),
                             Gradient(renderer, kSide, draws[1].red)};
  for (int i = 0; i < 2; ++i) {
    const SDL_Rect whole{0, 0, kSide, kSide};
    const SDL_Rect& to = draws[i].target;
    if (!through_scaled_copy) {
      SDL_RenderCopy(renderer, textures[i], &whole, &to);
      continue;
    }
    // Scaling happens here, so the copy below should be one to one.
    const ScaledCopy::Picture picture = scaled.Scale(textures[i], whole, {to.w, to.h});
    EXPECT_EQ(picture.source.w, to.w);
    SDL_RenderCopy(renderer, picture.texture, &picture.source, &to);
  }
  // SDL may queue draws, so they are flushed before the textures go and the pixels are read.
  SDL_RenderPresent(renderer);
  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  return target.Read();
}

TEST(ScaledCopyTest, DrawsTheSamePixelsAsTheRendererScalingOnItsOwn) {
  const Pixels direct = Drawn(false), scaled = Drawn(true);
  int differ = 0;
  for (int y = 0; y < direct.Height(); ++y)
    for (int x = 0; x < direct.Width(); ++x) {
      const Rgba a = direct.At(x, y), b = scaled.At(x, y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
    }
  EXPECT_EQ(differ, 0);
  // Two blank images would agree as well; (10, 10) lies inside the first sprite, which covers x 3
  // to 39 and y 5 to 33.
  EXPECT_GT(direct.At(10, 10).r, 0) << "the sprites were drawn";
}

}  // namespace
}  // namespace Engine::Testing
