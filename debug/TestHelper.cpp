/*
 * Draws a movable test button over the game, with a panel of scene, ad and frame-rate information,
 * a time-scale slider and a list of logged errors. OnEnable registers the log, ad and drawing
 * callbacks and OnDisable takes them back. LateUpdate moves the button and takes a sample about
 * once a second, while Draw shows the stored results and reacts to presses. While the error list
 * is open it replaces everything else and the event system is switched off.
 */
#include "debug/TestHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "audio/AudioControllerBase.h"
#include "engine/core/Delegate.h"
#include "engine/format/NumberText.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace TOLM {

namespace {

using Engine::OverlayRect;

// Turns the pointer's upward y into the overlay's downward one: on a screen 1080 high, y = 1000
// becomes 80.
Engine::Vector2 PointerTopLeft() {
  const Engine::Vector2 p = Engine::Input::PointerPosition();
  return {p.x, static_cast<float>(Engine::Screen::Height()) - p.y};
}

Engine::Vector2 Centre(const OverlayRect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string Number(float value) {
  return Engine::NumberText::Format(value);
}

}  // namespace

// Below 15 is red, 15 to 49 orange, and 50 or more has no colour. The closing tag uses the same
// limit of 50, so the tags stay paired.
std::string TestHelper::FpsText(int fps) {
  const char* colour = fps < 15 ? "<color=red>" : fps < 50 ? "<color=orange>" : "";
  return std::string(colour) + " FPS: " + std::to_string(fps) + (fps < 50 ? "</color>" : "");
}

// Negative times show as 00:00. Minutes are not split into hours: 3725 seconds give 62:05.
std::string TestHelper::Clock(double seconds) {
  const long whole = std::max(0L, static_cast<long>(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
  return text;
}

void TestHelper::OnEnable() {
  const auto width = static_cast<float>(Engine::Screen::Width());
  const auto height = static_cast<float>(Engine::Screen::Height());
  // Width follows the longer side and height the shorter one, so the button keeps its size in
  // either orientation. On 1920 by 1080 it is about 125 by 65.
  mainBtnRect = {width * 0.01f, height * 0.5f, std::max(width, height) * 0.065f,
                 std::min(width, height) * 0.06f};
  systemInfoRect = {5, 0, width / 2, height / 2};
  log_listener_ = Engine::Log::AddListener([this](const Engine::LogMessage& m) { OnLog(m); });
  using ShownHandler = ADS::Core::CallbackList<>::Handler;
  ADS::Core::AdsInterop::OnInterstitialShown(ShownHandler::Bind(this, &TestHelper::CountShown));
  ADS::Core::AdsInterop::OnRewardedShown(ShownHandler::Bind(this, &TestHelper::CountShown));
  Engine::Overlay::Drawers().Add(
      Engine::Delegate<void(Engine::Overlay&)>::Bind(this, &TestHelper::Draw));
}

void TestHelper::OnDisable() {
  Engine::Log::RemoveListener(log_listener_);
  using ShownHandler = ADS::Core::CallbackList<>::Handler;
  ADS::Core::AdsInterop::OnInterstitialShown(ShownHandler::Bind(this, &TestHelper::CountShown),
                                             false);
  ADS::Core::AdsInterop::OnRewardedShown(ShownHandler::Bind(this, &TestHelper::CountShown), false);
  Engine::Overlay::Drawers().Remove(
      Engine::Delegate<void(Engine::Overlay&)>::Bind(this, &TestHelper::Draw));
  // Closing the list also switches the event system back on, which would otherwise stay off after
  // the helper has gone.
  if (openErrorsLog) CloseErrors();
}

void TestHelper::OnLog(const Engine::LogMessage& message) {
  // Information and warnings are dropped; every other type counts as an error.
  if (message.type == Engine::LogType::Info || message.type == Engine::LogType::Warning) return;
  ++errorsCount;
  errorsList += "-- " + std::string(message.message) + "\n";
  std::string_view stack = message.stack;
  // Takes up to kStackLines lines of the stack. Empty lines are skipped without being counted, and
  // a last line without a line break is still taken.
  for (int lines = 0; lines < kStackLines && !stack.empty();) {
    const std::size_t end = stack.find('\n');
    const std::string_view line = stack.substr(0, end);
    stack = end == std::string_view::npos ? std::string_view() : stack.substr(end + 1);
    if (line.empty()) continue;
    errorsList += " > " + std::string(line) + "\n";
    ++lines;
  }
  errorsList += "\n";
}

void TestHelper::LateUpdate() {
  Drag();
  if (Engine::Time::RealtimeSinceStartup() >= nextUpdateTime) Sample();
}

void TestHelper::Drag() {
  // The overlay takes the press on its own button, so the game's pointer never sees it.
  using Engine::Input;
  const Engine::Vector2 at = PointerTopLeft();
  const bool held = Input::PointerHeld() || Input::OverlayPointerHeld();
  if ((Input::PointerPressed() || Input::OverlayPointerPressed()) && mainBtnRect.Contains(at)) {
    drag_ = true;
    // The distance from the pointer to the button's centre is kept so that the button does not
    // jump on the press. With the centre at 100 and a press at 110 it is -10; moving to 150 puts
    // the centre at 140.
    startTouch_ = Centre(mainBtnRect) - at;
  }
  // Only the start of a drag needs the pointer to be on the button; after that the button follows
  // until release.
  if (drag_ && held) {
    const Engine::Vector2 centre = at + startTouch_;
    mainBtnRect.x = centre.x - mainBtnRect.width / 2;
    mainBtnRect.y = centre.y - mainBtnRect.height / 2;
  }
  if (!held) drag_ = false;
}

void TestHelper::Sample() {
  // Uses real time, so sampling keeps its pace when the slider slows or stops the game.
  nextUpdateTime = Engine::Time::RealtimeSinceStartup() + 1.0;
  const float frame = Engine::Time::UnscaledDeltaTime();
  // Taken from the latest frame alone, not from an average: 0.04 seconds give 25. A zero frame
  // time gives 0 and avoids the division.
  lastFPS = frame > 0 ? static_cast<int>(1.0f / frame) : 0;
  // Counts samples in which the banner was visible, which stands for seconds because samples are
  // about a second apart.
  if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
  if (open) totalSystemInfo = SystemInfo();
}

std::string TestHelper::SystemInfo() const {
  const Engine::SceneManager& scenes = Engine::SceneManager::Current();
  return "Scene: <b>" + scenes.ActiveScene().name +
         "</b> : " + std::to_string(static_cast<long>(scenes.TimeSinceSceneLoad())) + " sec" +
         "\nInter: " + InterstitialState() + " (Count " + std::to_string(interShownCount) + ") " +
         AdsManager::GetInfoLastActiveAd(ADS::Core::AdType::Interstitial) + "\nBanner: " +
         (AdsManager::GetBannerVisible()
              ? std::to_string(bannerVisibleTime) + " sec visible"
              : "HIDDEN (Total " + std::to_string(bannerVisibleTime) + " sec)") +
         "\nTime: " + Clock(Engine::Time::RealtimeSinceStartup()) + FpsText(lastFPS);
}

std::string TestHelper::InterstitialState() {
  // The fraction is cut off, so with less than a second left the state already reads Ready or
  // Loading.
  const int delay = static_cast<int>(AdsManager::GetInterDelayLeft());
  if (delay > 0) return std::to_string(delay) + " sec delay";
  return AdsManager::IsInterstitialReady() ? "Ready" : "Loading";
}

void TestHelper::Draw(Engine::Overlay& overlay) {
  if (openErrorsLog) {
    DrawErrors(overlay);
    return;
  }
  const float font = mainBtnRect.height / 2;
  // The label is chosen before the toggle is drawn, so it reflects the state from before this
  // press.
  const std::string label = open ? "Hide" : std::to_string(lastFPS);
  open = overlay.Toggle(mainBtnRect, open, label, font);
  if (open) {
    // A backing keeps the panel readable over any scene; it does not hold the pointer.
    const auto lines =
        static_cast<float>(1 + std::count(totalSystemInfo.begin(), totalSystemInfo.end(), '\n'));
    overlay.Box({systemInfoRect.x, systemInfoRect.y, systemInfoRect.width,
                 std::min(systemInfoRect.height, lines * font * kPanelLineHeight)},
                "");
    overlay.Label(systemInfoRect, totalSystemInfo, font);
    DrawScaleSlider(overlay);
  }
  if (errorsCount > 0 && overlay.Button({mainBtnRect.x, mainBtnRect.y + mainBtnRect.height + 3,
                                         mainBtnRect.width * 2, mainBtnRect.height},
                                        "ERRORS: " + std::to_string(errorsCount), font))
    OpenErrors();
}

void TestHelper::DrawScaleSlider(Engine::Overlay& overlay) {
  const OverlayRect slider{mainBtnRect.x + mainBtnRect.width * 1.1f, mainBtnRect.y,
                           mainBtnRect.width * 3, mainBtnRect.height};
  const float scale = Engine::Time::TimeScale();
  // The slider counts in steps, and rounding down makes the chosen scale a whole multiple of
  // kScaleStep: a slider value of 3.7 gives three steps.
  const float value =
      overlay.HorizontalSlider(slider, scale / kScaleStep, 0, kMaxScale / kScaleStep);
  const float chosen = std::floor(value) * kScaleStep;
  if (chosen != scale) {
    Engine::Time::SetTimeScale(chosen);
    // The audio groups are told to follow the time scale on the first change only; until the
    // slider has changed something they are left as they were.
    if (!firstChange) {
      firstChange = true;
      for (const auto& group : Audio::AudioControllerBase::GetGroups())
        group->SetHandleTimeScale(true);
    }
  }
  overlay.Label(slider.Moved({0, -mainBtnRect.height}),
                "<b>Scale x" + Number(Engine::Time::TimeScale()) + "</b>", mainBtnRect.height / 2);
}

void TestHelper::OpenErrors() {
  openErrorsLog = true;
  // A copy, so errors logged while the list is open do not alter the text being read; they appear
  // at the next opening.
  errorContent_ = errorsList;
  const auto lines =
      static_cast<float>(std::count(errorContent_.begin(), errorContent_.end(), '\n'));
  // The full text height, at 16 units a line, is requested as the scroll position so that the list
  // opens at its newest entries.
  scrollPosition_ = {0, lines * 16};
  // Remembered so that CloseErrors switches on the same event system that was switched off here.
  // There may be none.
  switched_off_ = Engine::EventSystem::Current();
  if (switched_off_) switched_off_->SetEnabled(false);
  Engine::Log::Info("Font size = " + Number(mainBtnRect.height / 2));
}

void TestHelper::CloseErrors() {
  openErrorsLog = false;
  errorContent_.clear();
  if (switched_off_) switched_off_->SetEnabled(true);
  switched_off_ = nullptr;
}

void TestHelper::DrawErrors(Engine::Overlay& overlay) {
  const auto width = static_cast<float>(Engine::Screen::Width());
  const auto height = static_cast<float>(Engine::Screen::Height());
  const OverlayRect view{5, 0, width - 15, height};
  const auto lines =
      static_cast<float>(std::count(errorContent_.begin(), errorContent_.end(), '\n'));
  // At least as high as the view, so that the closing button covers it fully: on a screen 1080
  // high, 40 lines need 640 but get 1080, while 100 lines get 1600.
  const Engine::Vector2 content{view.width - 20, std::max(view.height, lines * 16)};
  scrollPosition_ = overlay.BeginScrollView(view, scrollPosition_, content);
  overlay.Label({0, 0, content.x, content.y}, errorContent_, mainBtnRect.height / 2);
  // An unlabelled button over the whole text makes a tap anywhere on it close the list. The result
  // is acted on after the scroll view has ended, so begin and end stay paired.
  const bool close = overlay.Button({0, 0, content.x, content.y}, "");
  overlay.EndScrollView();
  if (close) CloseErrors();
}

}  // namespace TOLM
