/*
 * Registers two initialisers for the phase after the scene load, StaticAwake and
 * WatchAdsForReport. Neither runs here: only their addresses are handed over, each under a name.
 */
#include "scenes/SceneStartup.h"

#include "engine/runtime/StartupInitializers.h"
#include "scenes/AdsReport.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

void RegisterStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "SceneLoaderBase.StaticAwake",
                                        &SceneLoaderBase::StaticAwake);
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad, "AdsReport",
                                        &WatchAdsForReport);
}

}  // namespace TOLM::SceneManagement
