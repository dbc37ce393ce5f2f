#pragma once
#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {

// Capturing the screen to an image file and sizing the window for it. Every capture is
// recorded; the installed capturer (a backend's renderer) saves it. Without a resizer the size
// is only the game's idea of the screen, as on a headless run.
class ScreenCapture {
 public:
  struct Request {
    std::filesystem::path file;
    int multiplier;
    friend bool operator==(const Request&, const Request&) = default;
  };
  using Capturer = std::function<void(const std::filesystem::path& file, int multiplier)>;
  using Resizer = std::function<void(int width, int height)>;

  // The frame is saved `multiplier` times the screen size, drawn again at that size.
  static void Capture(std::filesystem::path file, int multiplier);
  static void SetWindowSize(int width, int height);
  static const std::vector<Request>& Requests();

  static void SetCapturer(Capturer capturer);
  static void SetResizer(Resizer resizer);
  static void Reset();
};

}  // namespace Engine
