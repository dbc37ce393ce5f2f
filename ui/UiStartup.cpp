#include "ui/UiStartup.h"

#include "engine/runtime/StartupInitializers.h"
#include "foundation/AwakeStatic.h"
#include "foundation/TweenInit.h"
#include "ui/PauseManager.h"

namespace TOLM {
namespace {

// Tweens pause with the game. Subscribed from here, since the foundation sits below the pause.
void TweensFollowPause() {
  AwakeStatic::Done(typeid(TweenInit));
  PauseManager::OnPause(&TweenInit::OnPause);
}

}  // namespace

void RegisterUiStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "PauseManager.StaticAwake", &PauseManager::StaticAwake);
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "TweenInit.FollowPause", &TweensFollowPause);
}

}  // namespace TOLM
