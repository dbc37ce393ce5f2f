#include "scenes/SceneStartup.h"

#include "engine/runtime/StartupInitializers.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

void RegisterStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "SceneLoaderBase.StaticAwake",
                                        &SceneLoaderBase::StaticAwake);
}

}  // namespace TOLM::SceneManagement
