/*
 * Loads a font face only when its text is first needed, into an atlas and texture separate from
 * the main ones. Get runs Make once and remembers the outcome, and Make goes from file to atlas to
 * SDL texture.
 */
#include "engine/backend/sdl/LazyFont.h"

#include <filesystem>

#include "engine/log/Log.h"

namespace Engine {

ImFont* AddFontFile(ImFontAtlas& atlas, const std::string& file, float pixels,
                    const ImWchar* ranges) {
  if (file.empty() || !std::filesystem::exists(file)) return nullptr;
  return atlas.AddFontFromFileTTF(file.c_str(), pixels, nullptr, ranges);
}

LazyFont::LazyFont(SDL_Renderer* renderer, std::string file, float pixels, const ImWchar* ranges)
    : renderer_(renderer), file_(std::move(file)), pixels_(pixels), ranges_(ranges) {}

LazyFont::~LazyFont() {
  // The renderer must still exist here, because destroying it would already have freed its
  // textures.
  if (texture_) SDL_DestroyTexture(texture_);
}

ImFont* LazyFont::Get() {
  if (!tried_) {
    // Set before the attempt, so that a failed load is remembered as nullptr and neither retried
    // nor logged again at every call.
    tried_ = true;
    font_ = Make();
  }
  return font_;
}

ImFont* LazyFont::Make() {
  ImFont* font = AddFontFile(atlas_, file_, pixels_, ranges_);
  if (!font) {
    Log::Warning("The overlay font " + file_ + " is missing");
    return nullptr;
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas_.GetTexDataAsRGBA32(&pixels, &width, &height);
  // As Dear ImGui's renderer backend makes the main atlas's, so both draw alike.
  texture_ = pixels ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        width, height)
                    : nullptr;
  if (!texture_) {
    Log::Error("Cannot make the texture of the overlay font " + file_ + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture_, nullptr, pixels, 4 * width);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  atlas_.SetTexID(static_cast<ImTextureID>(texture_));
  // The texture holds the pixels; the glyphs stay in the font.
  atlas_.ClearTexData();
  // `pixels` pointed into the atlas, so both clears have to come after the upload.
  atlas_.ClearInputData();
  return font;
}

}  // namespace Engine
