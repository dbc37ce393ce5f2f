/*
 * Switches scenes by way of an empty one, so the old scene is gone before the offers are asked and
 * the target is loaded. The unload spans several frames, so it runs as a routine of its own once
 * the screen is dark.
 */
#include "scenes/TransitionViaEmpty.h"

#include "engine/scene/SceneManager.h"
#include "foundation/RoutineHandler.h"
#include "foundation/ServiceFade.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

TransitionViaEmpty::TransitionViaEmpty(std::string target)
    : TransitionHandler(std::move(target), -1) {}

void TransitionViaEmpty::PrepareTransition() {
  SceneLoaderBase::LogMessage("Prepare transition via empty");
  FadeToDark();
}

void TransitionViaEmpty::OnScreenDark() {
  ScreenObscured();
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Read before the empty scene is created: the unload and the offers both need the name of the
  // scene being left.
  current_scene = SceneLoaderBase::GetCurrentSceneName();
  RoutineHandler::Start(LeaveForEmptyScene());
}

Engine::Routine TransitionViaEmpty::LeaveForEmptyScene() {
  // Keeps this handler alive while the routine runs.
  const std::shared_ptr<TransitionHandler> self = shared_from_this();
  SceneLoaderBase::LogMessage("Load empty scene");
  Engine::SceneManager& scenes = Engine::SceneManager::Current();
  scenes.CreateScene(SceneLoaderBase::none_scene);
  if (const auto unload = scenes.UnloadAsync(current_scene)) {
    while (!unload->IsDone()) {
      SceneLoaderBase::ChangeLoadProgress(unload->Progress() * 0.5f);
      co_yield Engine::Wait::NextFrame();
    }
  }
  // The switch may have been stopped during the frames spent unloading.
  if (!IsRunning()) co_return;
  // The screen stays clear while the advertisement is shown.
  if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Engine::Routine TransitionViaEmpty::LoadAction() {
  // Takes back the clear screen that an advertisement may have been given.
  ServiceFade::SetAlpha(1);
  co_yield WaitLoadables();
  co_yield LoadTarget(Engine::LoadSceneMode::Single, 0.5f, 0.6f);
}

}  // namespace TOLM::SceneManagement
