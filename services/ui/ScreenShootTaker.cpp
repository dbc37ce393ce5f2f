/*
 * Writes screenshots as PNG files, either one at the current window size or a series that resizes
 * the window to each listed resolution in turn. Both are entered through key callbacks that
 * compare the key with the stored hotkey. The series is a coroutine spread over frames, and
 * canGetShot keeps a second one from starting until the first has put the window size back.
 */
#include "services/ui/ScreenShootTaker.h"

#include <cmath>
#include <cstdio>

#include "engine/content/DataFolders.h"
#include "engine/format/NumberText.h"
#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "foundation/RoutineHandler.h"
#include "ui/KeyListener.h"

namespace TOLM {

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(
    std::optional<Engine::KeyCode> resizedCapture, std::optional<Engine::KeyCode> notResizedCapture,
    bool lockingAspects) {
  auto taker = std::make_shared<ScreenShootTaker>();
  taker->lockingAspects = lockingAspects;
  // Without a plain-capture key nothing is stored or registered, so a resizedCapture given alone
  // has no effect.
  if (!notResizedCapture) return taker;
  taker->resizedCaptureHotkey = resizedCapture;
  taker->defaultCaptureHotkey = notResizedCapture;
  // The key listener holds the taker weakly: dropping the taker ends its hotkeys' effect.
  const std::weak_ptr<ScreenShootTaker> weak = taker;
  if (resizedCapture)
    KeyListener::AddKey(*resizedCapture, [weak](Engine::KeyCode key) {
      if (auto self = weak.lock()) self->TakeScreenShot(key);
    });
  KeyListener::AddKey(*notResizedCapture, [weak](Engine::KeyCode key) {
    if (auto self = weak.lock()) self->TakeDefaultScreenShot(key);
  });
  return taker;
}

void ScreenShootTaker::TakeScreenShot(Engine::KeyCode key) {
  if (!resizedCaptureHotkey || key != *resizedCaptureHotkey || !canGetShot) return;
  // Stays false until the end of Series, so presses in between are ignored.
  canGetShot = false;
  RoutineHandler::Start(Series());
}

void ScreenShootTaker::TakeDefaultScreenShot(Engine::KeyCode key) {
  if (!defaultCaptureHotkey || key != *defaultCaptureHotkey) return;
  const std::string name = ShotName();
  Engine::Log::Info("Screen shot taken: " + name);
  // The current size becomes part of the name, as in Sccreenshot_09-05-07(1920x1080).png.
  Engine::ScreenCapture::Capture(FileFor(name + "(" + std::to_string(Engine::Screen::Width()) +
                                         "x" + std::to_string(Engine::Screen::Height()) + ").png"),
                                 1);
}

std::string ScreenShootTaker::ShotName() {
  const Engine::CalendarDate now = Engine::Clock::LocalNow().Calendar();
  char time[16];
  std::snprintf(time, sizeof time, "%02d-%02d-%02d", now.hour, now.minute, now.second);
  return std::string("Sccreenshot_") + time;
}

Engine::Routine ScreenShootTaker::Series() {
  // The routine keeps the taker alive until the series is done.
  const std::shared_ptr<ScreenShootTaker> self = shared_from_this();
  // Taken once, so that all files of a series carry the same time even if it runs into the next
  // second.
  const std::string name = ShotName();
  Engine::Log::Info("Screen shot taken: " + name);
  if (OnScreenShutter) OnScreenShutter(true);
  const int width = Engine::Screen::Width();
  const int height = Engine::Screen::Height();
  // A height of zero would divide by zero; it is treated as square, which then counts as portrait.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  const bool landscape = aspect > 1;
  // Resolutions added meanwhile wait for the next series.
  const std::vector<ScreenResolution> series = resolutions;
  co_yield Engine::Wait::EndOfFrame();
  for (const ScreenResolution& resolution : series) {
    if (!SetScreen(resolution, aspect, landscape)) continue;
    // Gives the resize a frame to take effect before the capture; the wait after the capture keeps
    // the next resize away from it.
    co_yield Engine::Wait::EndOfFrame();
    Engine::ScreenCapture::Capture(FileFor(name + resolution.ToString(landscape) + ".png"),
                                   resolution.scale);
    co_yield Engine::Wait::EndOfFrame();
  }
  Engine::ScreenCapture::SetWindowSize(width, height);
  if (OnScreenShutter) OnScreenShutter(false);
  canGetShot = true;
}

// In portrait the two sides swap, so 1280x720 becomes 720x1280. With aspect locking, a 1920x1080
// window (1.78) accepts 1280x720 and 1104x621 but skips 1366x1024 (1.33) and 1344x621 (2.16).
bool ScreenShootTaker::SetScreen(const ScreenResolution& resolution, float aspect,
                                 bool landscape) const {
  const int target_width = landscape ? resolution.width : resolution.height;
  const int target_height = landscape ? resolution.height : resolution.width;
  const float target_aspect = static_cast<float>(target_width) / static_cast<float>(target_height);
  if (lockingAspects && std::abs(target_aspect - aspect) > kAspectTolerance) {
    Engine::Log::Warning("The current aspect ratio[" + Engine::NumberText::Format(aspect) +
                         "] is too different from the required (" + std::to_string(target_width) +
                         "x" + std::to_string(target_height) + ")[" +
                         Engine::NumberText::Format(target_aspect) + "]");
    return false;
  }
  Engine::ScreenCapture::SetWindowSize(target_width, target_height);
  return true;
}

std::filesystem::path ScreenShootTaker::FileFor(const std::string& name) {
  return Engine::DataFolders::Data() / name;
}

}  // namespace TOLM
