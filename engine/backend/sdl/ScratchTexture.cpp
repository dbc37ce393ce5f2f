/*
 * Keeps one texture and hands it out again while the format matches and the size fits, replacing
 * it otherwise.
 */
#include "engine/backend/sdl/ScratchTexture.h"

#include <algorithm>

namespace Engine {

ScratchTexture::ScratchTexture(SDL_Renderer* renderer, SDL_TextureAccess access)
    : renderer_(renderer), access_(access) {}

ScratchTexture::~ScratchTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* ScratchTexture::Fit(Uint32 format, SDL_Point size) {
  if (texture_ && format == format_ && size.x <= room_.x && size.y <= room_.y) return texture_;
  // With room for 100x50, a request for 80x90 makes 100x90 in the same format but 80x90 in
  // another. Pointers from earlier calls die here.
  const SDL_Point room{std::max(size.x, format == format_ ? room_.x : 0),
                       std::max(size.y, format == format_ ? room_.y : 0)};
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, format, access_, room.x, room.y);
  format_ = format;
  room_ = texture_ ? room : SDL_Point{0, 0};
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

}  // namespace Engine
