#include "foundation/FoundationStartup.h"

#include "engine/runtime/StartupInitializers.h"
#include "foundation/ApplicationEventAgent.h"
#include "foundation/AwakeStatic.h"
#include "foundation/NextFrameCall.h"
#include "foundation/TweenInit.h"

namespace TOLM {
namespace {

// The queue's agent exists from start-up on, so a post from another thread never has to make it.
void InitNextFrameCall() {
  AwakeStatic::Done(typeid(NextFrameCall));
  NextFrameCall::CheckAgent();
}

// Progress is saved when the application goes to the background, whichever layers started.
void InitApplicationEvents() {
  AwakeStatic::Done(typeid(ApplicationEventAgent));
  ApplicationEventAgent::CheckAgent();
}

}  // namespace

void RegisterFoundationStartup() {
  using Engine::StartupInitializers;
  using Engine::StartupPhase;
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "TweenInit.InitDefault",
                                &TweenInit::InitDefault);
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "NextFrameCall.Init",
                                &InitNextFrameCall);
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "ApplicationEventAgent.Init",
                                &InitApplicationEvents);
}

}  // namespace TOLM
