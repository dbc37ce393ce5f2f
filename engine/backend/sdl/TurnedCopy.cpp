/*
 * Fills a texture with a turned sprite by going backwards, from each output pixel to the sprite
 * pixel it shows, so the turned picture has no holes. The constructor finds out once whether the
 * renderer is a software one. Turn locks the scratch texture, writes the area row by row and
 * unlocks it, so the picture starts at the texture's top left corner wherever the area lies in the
 * output.
 */
#include "engine/backend/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

TurnedCopy::TurnedCopy(SDL_Renderer* renderer)
    : renderer_(renderer), scratch_(renderer, SDL_TEXTUREACCESS_STREAMING) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TurnedCopy::Picture TurnedCopy::Turn(const SDL_Surface& pixels, const SDL_Rect& source,
                                     const Mapping& mapping, const SDL_Rect& area) {
  if (area.w <= 0 || area.h <= 0 || pixels.format->BytesPerPixel != 4) return {nullptr, {}};
  SDL_Texture* scratch = scratch_.Fit(pixels.format->format, {area.w, area.h});
  if (!scratch) return {nullptr, {}};
  void* locked = nullptr;
  int pitch = 0;
  // Locking runs what was drawn before, the last sprite turned here among it.
  const SDL_Rect whole{0, 0, area.w, area.h};
  if (SDL_LockTexture(scratch, &whole, &locked, &pitch) != 0) return {nullptr, {}};
  const auto* from = static_cast<const Uint8*>(pixels.pixels);
  const float width = static_cast<float>(source.w), height = static_cast<float>(source.h);
  const SDL_FPoint dx = mapping.along_x, dy = mapping.along_y;
  for (int y = 0; y < area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + y * pitch);
    const float cy = static_cast<float>(area.y + y) + 0.5f;
    // Half a pixel in is the centre: a 10 wide sprite mirrored with origin.x 10 and along_x.x -1
    // gives u = 9.5 at x = 0, its last column.
    const float cx = static_cast<float>(area.x) + 0.5f;
    const float u0 = mapping.origin.x + cx * dx.x + cy * dy.x;
    const float v0 = mapping.origin.y + cx * dx.y + cy * dy.y;
    for (int x = 0; x < area.w; ++x) {
      const float u = u0 + static_cast<float>(x) * dx.x, v = v0 + static_cast<float>(x) * dx.y;
      // Compared as floats first: a cast of a far-off value to int would be undefined.
      if (u < 0 || v < 0 || u >= width || v >= height) {
        // Written out, since a locked streaming texture does not promise to hold its former
        // pixels.
        row[x] = 0;
        continue;
      }
      const int su = std::min(static_cast<int>(u), source.w - 1) + source.x;
      const int sv = std::min(static_cast<int>(v), source.h - 1) + source.y;
      std::memcpy(&row[x], from + sv * pixels.pitch + su * 4, 4);
    }
  }
  SDL_UnlockTexture(scratch);
  return {scratch, whole};
}

}  // namespace Engine
