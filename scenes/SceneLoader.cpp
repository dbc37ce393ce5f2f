/*
 * Translates between the game's scene enumeration and the scene names the base loader works with.
 * The switch calls convert and forward, while OnSceneLoaded links the engine's notification to the
 * loader's own event, whose handlers get enumeration values.
 */
#include "scenes/SceneLoader.h"

#include "ads/AdsManager.h"
#include "ads/SmallBannerAdLifecycle.h"

#include "engine/scene/SceneManager.h"

namespace TOLM {

SafeEvent<Scenes, Scenes> SceneLoader::onSceneLoaded_;

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target, float fade_duration,
                                                Engine::LoadSceneMode mode) {
  return SwitchToScene(SceneName(target), fade_duration, mode);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target, TransitionMethod method,
                                                float fade_duration, Engine::LoadSceneMode mode) {
  return SwitchToScene(SceneName(target), method, fade_duration, mode);
}

SceneLoader::Handler SceneLoader::SimulateTransition(Callback on_screen_obscured, bool show_ads,
                                                     float override_duration) {
  Callback ads;
  // Without ads the callback stays empty, and the base loader receives it that way.
  if (show_ads) ads = [] { AdsManager::ShowInterstitial(false); };
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ads),
                                             override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible,
                                         ADS::Core::AdPosition position, ADS::Core::AdSize size) {
  if (auto* lifecycle = ADS::Core::BannerLifecycleRegistry::smallBannerLifecycle())
    lifecycle->OverrideSettings(visible, position, size);
}

Scenes SceneLoader::GetCurrentScene() {
  return SceneFromName(GetCurrentSceneName());
}

void SceneLoader::OnSceneLoaded(SafeEvent<Scenes, Scenes>::Handler handler, bool subscribe) {
  auto& changed = Engine::SceneManager::Current().activeSceneChanged;
  // Both branches use a handler made from the same static function, so Remove can find what Add
  // attached.
  const Engine::Event<Engine::Scene, Engine::Scene>::Handler notification(&ActiveSceneChanged);
  if (subscribe) {
    onSceneLoaded_ += std::move(handler);
    changed.Add(notification);
    return;
  }
  onSceneLoaded_ -= handler;
  // Tested after the removal, so the engine's notification is dropped only once no handler is
  // left; the remaining ones would otherwise stop hearing of scene changes.
  if (!onSceneLoaded_) changed.Remove(notification);
}

void SceneLoader::ActiveSceneChanged(Engine::Scene previous, Engine::Scene next) {
  // A scene outside the enumeration arrives as None, on either side of the change.
  onSceneLoaded_.Invoke(SceneFromName(previous.name), SceneFromName(next.name));
}

}  // namespace TOLM
