/*
 * Starts routines on one of two runners, the agent itself or a component created on demand in the
 * scene, and stops them through the engine's scheduler. An instruction with a callback is first
 * wrapped in a Wait and then takes the same path as any other routine. The scene runner is kept in
 * a static pointer that its own OnDestroy empties, so the next scene-bound start creates a new
 * one.
 */
#include "foundation/RoutineHandler.h"

#include "engine/time/Time.h"
#include "foundation/LogException.h"

namespace TOLM {

RoutineHandler::ForThisScene* RoutineHandler::routinesOnScene = nullptr;

void RoutineHandler::ForThisScene::OnDestroy() {
  // The comparison keeps a runner that is destroyed late from clearing the pointer to a newer one.
  if (routinesOnScene == this) routinesOnScene = nullptr;
}

bool RoutineHandler::Wait::Step() {
  // The first call only hands over the instruction; the callback runs on the next one, after the
  // wait. A Wait that does not repeat thus returns true, then false.
  if (!call_action_) {
    call_action_ = true;
    return true;  // wait on the instruction
  }
  // A failing callback is logged and does not end a repeating wait.
  try {
    if (callback_) callback_();
  } catch (const std::exception& e) {
    LogException(e, "CoroutineHandler");
  } catch (...) {
    LogException(std::current_exception(), "CoroutineHandler");
  }
  if (!repeating_) return false;
  ResetInstruction();
  return true;
}

void RoutineHandler::Wait::ResetInstruction() {
  if (!instruction_.nested) return;
  try {
    instruction_.nested->Reset();
  } catch (...) {
    // A routine that cannot be re-armed is simply waited on again.
  }
}

void RoutineHandler::Wait::Reset() {
  call_action_ = false;
  ResetInstruction();
}

RoutineHandler::WaitRealtime::WaitRealtime(float d)
    : delay(d), waitTime(Engine::Time::RealtimeSinceStartup() + d) {}

bool RoutineHandler::WaitRealtime::KeepWaiting() {
  return Engine::Time::RealtimeSinceStartup() < waitTime;
}

void RoutineHandler::WaitRealtime::Reset() {
  // Counts from now, not from the old deadline: with a delay of 2, a reset at 2.1 makes the next
  // wait end at 4.1.
  waitTime = Engine::Time::RealtimeSinceStartup() + delay;
}

Engine::Component& RoutineHandler::SceneRunner() {
  if (!routinesOnScene)
    routinesOnScene = &Engine::SceneObject::Create("RoutinesOnScene").AddComponent<ForThisScene>();
  return *routinesOnScene;
}

RoutineHandler::Handle RoutineHandler::Start(RoutinePtr routine, bool bind_on_scene) {
  if (bind_on_scene) return Engine::StartRoutine(SceneRunner(), std::move(routine));
  CheckAgent();
  return Engine::StartRoutine(*agent, std::move(routine));
}

RoutineHandler::Handle RoutineHandler::Start(Engine::Wait instruction,
                                             std::function<void()> callback, bool bind_on_scene,
                                             bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating),
               bind_on_scene);
}

RoutineHandler::RoutinePtr RoutineHandler::InstructionCallback(Engine::Wait instruction,
                                                               std::function<void()> callback,
                                                               bool repeating) {
  return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

void RoutineHandler::Stop(Handle handle) {
  if (handle) Engine::RoutineScheduler::Current().Stop(handle);
}

void RoutineHandler::Stop(const Engine::IRoutine* routine) {
  if (routine) Engine::RoutineScheduler::Current().Stop(routine);
}

void RoutineHandler::StopAllOnScene() {
  // Tests the pointer instead of calling SceneRunner(), which would create a runner just to stop
  // nothing.
  if (routinesOnScene) Engine::RoutineScheduler::Current().StopAll(*routinesOnScene);
}

}  // namespace TOLM
