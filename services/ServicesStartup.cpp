/*
 * Hands three static functions to the start-up registry, each with a phase and a text label. The
 * engine analytics logger goes before the scene load; the service logger and the version check go
 * after it, the logger being registered first.
 */
#include "services/ServicesStartup.h"

#include "engine/runtime/StartupInitializers.h"
#include "services/AnalyticsServiceLog.h"
#include "services/CheckVersionModule.h"
#include "services/EngineAnalyticsLog.h"

namespace TOLM {

void RegisterServicesStartup() {
  using Engine::StartupInitializers;
  using Engine::StartupPhase;
  StartupInitializers::Register(StartupPhase::BeforeSceneLoad, "EngineAnalyticsLog.Subscrbe",
                                &EngineAnalyticsLog::Subscrbe);
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "AnalyticsServiceLog.Subscribe",
                                &AnalyticsServiceLog::Subscribe);
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "CheckVersionModule.StaticAwake",
                                &CheckVersionModule::StaticAwake);
}

}  // namespace TOLM
