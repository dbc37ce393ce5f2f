/*
 * Prepares a picture at its final size, so that the software renderer only has to copy it. Scale
 * draws the unblended, untinted source into a scratch texture, then moves the blend mode and tint
 * over to that texture for the caller's own copy.
 */
#include "engine/backend/sdl/ScaledCopy.h"

namespace Engine {

ScaledCopy::ScaledCopy(SDL_Renderer* renderer)
    : renderer_(renderer), scratch_(renderer, SDL_TEXTUREACCESS_TARGET) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

ScaledCopy::Picture ScaledCopy::Scale(SDL_Texture* texture, const SDL_Rect& source,
                                      SDL_Point size) {
  const Picture as_is{texture, source};
  // A 64x64 source wanted at 64x64 needs no scaling, so it skips the scratch texture and the
  // change of target.
  if (!software_ || (source.w == size.x && source.h == size.y)) return as_is;
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return as_is;
  SDL_Texture* scratch = scratch_.Fit(format, size);
  if (!scratch) return as_is;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  // Changing the target runs what was drawn before, the last picture scaled here among it.
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, scratch);
  // Without blending the copy overwrites what the scratch held, alpha included, so no clearing is
  // needed.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect scaled{0, 0, size.x, size.y};
  SDL_RenderCopy(renderer_, texture, &source, &scaled);
  SDL_SetRenderTarget(renderer_, output);
  // The caller's texture gets its state back, and the scratch takes the same state, so blending
  // and tint are applied just once.
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(scratch, blend);
  SDL_SetTextureColorMod(scratch, r, g, b);
  SDL_SetTextureAlphaMod(scratch, a);
  return {scratch, scaled};
}

}  // namespace Engine
