/*
 * Records capture requests and forwards them, like window sizes, to callbacks a backend may
 * install. Requests are logged with or without a capturer.
 */
#include "engine/platform/ScreenCapture.h"

#include <utility>

#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// A run takes a handful of series at most; older requests are not kept beyond this.
constexpr std::size_t kRequestsKept = 64;

struct State {
  std::vector<ScreenCapture::Request> requests;
  ScreenCapture::Capturer capturer;
  ScreenCapture::Resizer resizer;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void ScreenCapture::Capture(std::filesystem::path file, int multiplier) {
  State& state = TheState();
  // Drops the oldest request when full, so the 65th capture pushes out the first.
  if (state.requests.size() == kRequestsKept) state.requests.erase(state.requests.begin());
  // The path is copied, not moved, because the capturer below still needs it.
  state.requests.push_back({file, multiplier});
  if (state.capturer) state.capturer(file, multiplier);
}

void ScreenCapture::SetWindowSize(int width, int height) {
  // With a resizer installed, Screen is not updated here.
  if (TheState().resizer)
    TheState().resizer(width, height);
  else
    Screen::SetSize(width, height);
}

const std::vector<ScreenCapture::Request>& ScreenCapture::Requests() {
  return TheState().requests;
}

void ScreenCapture::SetCapturer(Capturer capturer) {
  TheState().capturer = std::move(capturer);
}

void ScreenCapture::SetResizer(Resizer resizer) {
  TheState().resizer = std::move(resizer);
}

void ScreenCapture::Reset() {
  // Both callbacks stay installed; only the log is emptied.
  TheState().requests.clear();
}

}  // namespace Engine
