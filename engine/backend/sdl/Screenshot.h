#pragma once
#include <filesystem>
#include <functional>

#include <SDL.h>

namespace Engine {

// Saves a frame as PNG. The frame is drawn again into an offscreen target `multiplier` times the
// screen size, so an enlarged screenshot has sharp text rather than stretched pixels.
class Screenshot {
 public:
  // `draw` paints the frame in screen coordinates; it is told the output pixels per screen
  // pixel. False (with an error logged) when the file cannot be written.
  static bool Save(SDL_Renderer* renderer, SDL_Point screen, int multiplier,
                   const std::function<void(float pixel_scale)>& draw,
                   const std::filesystem::path& file);
};

}  // namespace Engine
