/*
 * Hooks the audio layer into engine start-up: RegisterStartup only records StaticAwake, which the
 * engine runs in the chosen phase.
 */
#include "audio/AudioStartup.h"

#include "audio/AudioControllerBase.h"
#include "audio/Vibration.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/AwakeStatic.h"

namespace TOLM::Audio {
namespace {

void StaticAwake() {
  AwakeStatic::Done(typeid(AudioControllerBase));
  // The vibration setting is restored before the controller initialises.
  Vibration::RestoreSetting();
  AudioControllerBase::Initialize();
}

}  // namespace

void RegisterStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "AudioControllerBase.StaticAwake", &StaticAwake);
}

}  // namespace TOLM::Audio
