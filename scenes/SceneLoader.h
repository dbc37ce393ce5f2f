#pragma once
#include <optional>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "foundation/SafeEvent.h"
#include "scenes/SceneLoaderBase.h"
#include "scenes/Scenes.h"

namespace TOLM {

// The game's scene loader: switches by the game's scene enumeration and tells who asks when the
// active scene changed.
class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using SceneManagement::SceneLoaderBase::SimulateTransition;
  using SceneManagement::SceneLoaderBase::SwitchToScene;

  static Handler SwitchToScene(Scenes target, float fade_duration = -1,
                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
  static Handler SwitchToScene(Scenes target, TransitionMethod method, float fade_duration = -1,
                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);

  // `show_ads`: the ads manager's interstitial is asked for while the screen is dark, and the
  // reveal waits for it to close.
  static Handler SimulateTransition(Callback on_screen_obscured, bool show_ads = true,
                                    float override_duration = -1);

  // None for scenes outside the enumeration.
  static Scenes GetCurrentScene();
  // A one-shot override of the small banner for the next show, passed to the registered banner
  // lifecycle; nothing happens while none is registered.
  static void OverrideBannerSettings(
      std::optional<bool> visible = std::nullopt,
      ADS::Core::AdPosition position = ADS::Core::AdPosition::Undefined,
      ADS::Core::AdSize size = {});

  // The handlers get the old and the new active scene. The first subscriber attaches the loader
  // to the engine's notification, removing the last one detaches it.
  static void OnSceneLoaded(SafeEvent<Scenes, Scenes>::Handler handler, bool subscribe = true);

 private:
  static void ActiveSceneChanged(Engine::Scene previous, Engine::Scene next);

  static SafeEvent<Scenes, Scenes> onSceneLoaded_;
};

}  // namespace TOLM
