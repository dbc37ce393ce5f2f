#include "audio/AudioStartup.h"

#include "audio/AudioControllerBase.h"
#include "audio/Vibration.h"
#include "engine/content/PrefsStore.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/ApplicationEventAgent.h"
#include "foundation/AwakeStatic.h"

namespace TOLM::Audio {
namespace {

void SavePrefsInBackground(bool paused) {
  if (paused) Engine::PrefsStore::Save();
}

void StaticAwake() {
  AwakeStatic::Done(typeid(AudioControllerBase));
  Vibration::RestoreSetting();
  AudioControllerBase::Initialize();
  ApplicationEventAgent::OnPause(&SavePrefsInBackground);
}

}  // namespace

void RegisterStartup() {
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "AudioControllerBase.StaticAwake", &StaticAwake);
}

}  // namespace TOLM::Audio
