/*
 * Runs the plain switch: it fades to dark, asks the offers about the scene being left, then waits
 * for resources and loads the target in the chosen mode.
 */
#include "scenes/TransitionHandlerMain.h"

#include "foundation/ServiceFade.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

TransitionHandlerMain::TransitionHandlerMain(std::string target, float duration,
                                             Engine::LoadSceneMode mode)
    : TransitionHandler(std::move(target), duration), scene_load_mode(mode) {}

void TransitionHandlerMain::PrepareTransition() {
  SceneLoaderBase::LogMessage("Prepare default transition");
  FadeToDark();
}

void TransitionHandlerMain::OnScreenDark() {
  ScreenObscured();
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Engine::Routine TransitionHandlerMain::LoadAction() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  co_yield WaitLoadables();
  // The reported progress starts at 0.1 and reaches 1 when the load itself is at 0.9.
  co_yield LoadTarget(scene_load_mode, 1, 0.1f);
}

}  // namespace TOLM::SceneManagement
