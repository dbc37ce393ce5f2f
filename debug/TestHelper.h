#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/log/Log.h"
#include "engine/overlay/Overlay.h"
#include "engine/overlay/OverlayRect.h"

namespace Engine {
class EventSystem;
}

namespace TOLM {

// The testers' overlay on the service container: a draggable frame-rate button that opens a
// status panel and a time-scale slider, and the errors of the log in a full-screen list. Drawn
// every frame above everything; the presses it takes never reach the game.
class TestHelper : public Engine::Component {
 public:
  // The slider moves the time scale in these steps, from 0 up to its maximum.
  static constexpr float kScaleStep = 0.5f;
  static constexpr float kMaxScale = 3.0f;
  static constexpr int kStackLines = 3;
  // The status panel's backing, in font heights per line.
  static constexpr float kPanelLineHeight = 1.4f;

  Engine::OverlayRect mainBtnRect;
  Engine::OverlayRect systemInfoRect;
  int errorsCount = 0;
  std::string errorsList;
  int bannerVisibleTime = 0;
  int interShownCount = 0;
  int lastFPS = 0;
  double nextUpdateTime = 0;
  bool open = true;
  bool openErrorsLog = false;
  bool firstChange = false;
  std::string totalSystemInfo;

  // The status panel's frame-rate part: red below 15, orange below 50.
  static std::string FpsText(int fps);
  // Minutes and seconds as "MM:SS".
  static std::string Clock(double seconds);
  // The interstitial's delay left, else whether one is ready.
  static std::string InterstitialState();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnLog(const Engine::LogMessage& message);
  void Draw(Engine::Overlay& overlay);
  void DrawErrors(Engine::Overlay& overlay);
  void DrawScaleSlider(Engine::Overlay& overlay);
  void OpenErrors();
  void CloseErrors();
  void Drag();
  void Sample();
  std::string SystemInfo() const;
  void CountShown() { ++interShownCount; }

  int log_listener_ = -1;
  bool drag_ = false;
  Engine::Vector2 startTouch_;
  Engine::Vector2 scrollPosition_;
  std::string errorContent_;
  // The game's UI events, off while the list is shown so its taps stay on the list.
  Engine::Ref<Engine::EventSystem> switched_off_;
};

}  // namespace TOLM
