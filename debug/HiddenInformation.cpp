/*
 * Counts quick taps and swaps the running scene for a new one that leads to the testers' window.
 * Click calls ShowAccessWindow, which notes the name of the scene it leaves and passes that name
 * on to ShowWindow, directly in the editor and through the access window elsewhere. The service
 * fade covers the screen during the swap, and both routes end by fading it out.
 */
#include "debug/HiddenInformation.h"

#include "ads/AdsManager.h"
#include "ads/SmallBannerAdLifecycle.h"
#include "debug/AccessWindow.h"
#include "debug/HiddenWindow.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "foundation/ServiceFade.h"
#include "foundation/TOLMSettings.h"
#include "scenes/SceneLoader.h"

namespace TOLM {

bool HiddenInformation::IsAvailable() {
  return TOLMSettings::settings().debug_tools;
}

void HiddenInformation::Click(const Engine::PointerEventData&) {
  if (!active || !IsAvailable()) return;
  const double now = Engine::Time::TimeSinceStart();
  // Time runs from the first tap of the row, not from the previous one. Taps at 0, 1, 2, 3, 4 and
  // 7.9 seconds open the window; a sixth at 8 seconds becomes tap one of a new row instead.
  if (clicksInRow > 0 && now - first_click_time_ >= RESET_SECONDS) clicksInRow = 0;
  if (clicksInRow == 0) first_click_time_ = now;
  if (++clicksInRow > required_clicks) {
    clicksInRow = 0;
    ShowAccessWindow();
  }
}

void HiddenInformation::ShowAccessWindow() {
  if (!IsAvailable() || SceneLoader::IsLoadingLevel()) return;
  Engine::SceneManager& scenes = Engine::SceneManager::Current();
  if (scenes.GetSceneByName(SCENE_NAME).IsValid()) return;
  // Copied before the switch, because afterwards the active scene is the new one.
  const std::string previous = scenes.ActiveScene().name;
  const Engine::Scene hidden = scenes.CreateScene(SCENE_NAME);
  scenes.SetActiveScene(hidden);
  ServiceFade::SetAlpha(1);
  ServiceFade::ShowLoadingUI();
  scenes.UnloadAsync(previous);
  Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>().background = CAMERA_COLOR;
  if (Engine::Application::IsEditor()) {
    ShowWindow(previous);
    return;
  }
  AccessWindow::Create(TOLMSettings::settings().hidden_info_code, &HiddenInformation::ShowWindow,
                       previous, true);
  SceneLoader::OverrideBannerSettings(false, ADS::Core::AdPosition::Undefined);
  AdsManager::HideSmallBanner();
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, FADE_SECONDS, nullptr);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  HiddenWindow::Create(backToSceneName);
  if (auto* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->ResetOverride();
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, FADE_SECONDS, nullptr);
}

}  // namespace TOLM
