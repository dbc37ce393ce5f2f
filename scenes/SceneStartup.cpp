#include "scenes/SceneStartup.h"

#include "engine/runtime/StartupInitializers.h"
#include "scenes/SceneLoaderBase.h"
#include "ui/KeyListener.h"

namespace TOLM::SceneManagement {

void RegisterStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "SceneLoaderBase.StaticAwake",
                                        &SceneLoaderBase::StaticAwake);
  // Keys wait while scenes switch; the key listener sits below the loader and cannot ask it.
  Engine::StartupInitializers::Register(
      Engine::StartupPhase::AfterSceneLoad, "KeyListener.BlockWhileLoading",
      [] { KeyListener::BlockWhile(&SceneLoaderBase::IsLoadingLevel); });
}

}  // namespace TOLM::SceneManagement
