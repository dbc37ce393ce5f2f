#pragma once
#include <string>

#include "ui/PointerClickBase.h"

namespace TOLM {

// The testers' way in, on a marked element of a scene: six quick taps (the sixth within
// RESET_SECONDS of the first) leave the scene for the code question and then the hidden window.
// Nothing happens while the project settings' debug_tools is off.
class HiddenInformation : public PointerClickBase {
 public:
  static constexpr const char* SCENE_NAME = "HiddenInfo";
  static constexpr int required_clicks = 5;
  static constexpr float RESET_SECONDS = 8;
  static constexpr float FADE_SECONDS = 0.5f;
  static constexpr Engine::Color CAMERA_COLOR{140 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1};

  bool active = true;
  int clicksInRow = 0;

  // Whether this build's settings allow the testers' tools.
  static bool IsAvailable();
  // Leaves the active scene for the empty scene "HiddenInfo" with the code question on it.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);

 protected:
  void Click(const Engine::PointerEventData& pointer) override;

 private:
  double first_click_time_ = 0;
};

}  // namespace TOLM
