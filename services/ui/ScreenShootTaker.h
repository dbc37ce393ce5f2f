#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/routine/Routine.h"
#include "foundation/ScreenResolution.h"

namespace TOLM {

// Captures the screen at a list of store resolutions, one file each, on a hotkey. Files go to
// the data folder.
class ScreenShootTaker : public std::enable_shared_from_this<ScreenShootTaker> {
 public:
  static constexpr const char* editorHotkeyPref = "ScreenShotDefaultKey";
  static constexpr float kAspectTolerance = 0.1f;

  std::vector<ScreenResolution> resolutions = {
      {1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
  // True while a series runs, so overlays can hide meanwhile.
  std::function<void(bool)> OnScreenShutter;
  bool lockingAspects = false;
  std::optional<Engine::KeyCode> resizedCaptureHotkey;
  std::optional<Engine::KeyCode> defaultCaptureHotkey;
  bool canGetShot = true;

  // With a plain-capture key, both keys are watched by the key listener.
  static std::shared_ptr<ScreenShootTaker> Create(std::optional<Engine::KeyCode> resizedCapture,
                                                  std::optional<Engine::KeyCode> notResizedCapture,
                                                  bool lockingAspects);

  void AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }
  void TakeScreenShot(Engine::KeyCode key);
  void TakeDefaultScreenShot(Engine::KeyCode key);

  // "Sccreenshot_" and the local time as HH-mm-ss.
  static std::string ShotName();

 private:
  Engine::Routine Series();
  // False (with a warning) when aspect locking skips the resolution.
  bool SetScreen(const ScreenResolution& resolution, float aspect, bool landscape) const;
  static std::filesystem::path FileFor(const std::string& name);
};

}  // namespace TOLM
