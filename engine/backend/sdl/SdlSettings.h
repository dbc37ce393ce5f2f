#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/FontFiles.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

// Adds one layer of the frame (the world, UI canvases) to the frame's draw list.
using DrawListBuilder = std::function<void(DrawList&)>;

struct SdlSettings {
  std::string title = "Flumo";
  int width = 1280;  // window size; the screen is its drawable size in pixels
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Each update is told exactly one frame of real time passed, as headless runs are, however
  // the machine keeps pace: a game that plays itself then plays the same everywhere.
  bool steady_real_time = false;
  // SDL's video driver, over SDL_VIDEODRIVER ("dummy" draws without a display); empty lets
  // SDL (and the environment) choose.
  std::string video_driver;
  // The same for sound ("dummy" is silent, "disk" writes to SDL_DISKAUDIOFILE).
  std::string audio_driver;
  // Run in order every frame into one list: the world first, then what is drawn over it.
  std::vector<DrawListBuilder> draw_list_builders{&WorldRenderer::Build};
  // Receives text the player types (UTF-8), for text fields.
  std::function<void(std::string_view)> text_input;
  // Whether the game takes the system's preferred language (off: the language already set).
  bool system_language = false;
  // Where F12 saves screenshots; empty: the data folder.
  std::filesystem::path screenshot_folder;
  FontFiles fonts = FontFiles::System();
};

}  // namespace Engine
