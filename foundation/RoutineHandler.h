#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "foundation/AgentObject.h"

namespace TOLM {

// Runs routines on a persistent runner (this agent) or on a runner bound to the current scene.
class RoutineHandler : public AgentObject<RoutineHandler> {
 public:
  using Handle = Engine::RoutineHandle;
  using RoutinePtr = std::shared_ptr<Engine::IRoutine>;

  // The scene-bound runner: a component on an object of the active scene; dies with it.
  class ForThisScene : public Engine::Component {
   public:
    void OnDestroy() override;
  };

  // Waits on an instruction, then calls; again and again when repeating.
  class Wait : public Engine::IRoutine {
   public:
    Wait(Engine::Wait instruction, std::function<void()> callback, bool repeating)
        : instruction_(std::move(instruction)),
          callback_(std::move(callback)),
          repeating_(repeating) {}
    bool Step() override;
    const Engine::Wait& Current() const override { return instruction_; }
    void Reset() override;

   private:
    void ResetInstruction();
    Engine::Wait instruction_;
    std::function<void()> callback_;
    bool repeating_;
    bool call_action_ = false;
  };

  // A nested routine that waits a real-time delay; reset re-arms it.
  class WaitRealtime : public Engine::CustomInstruction {
   public:
    explicit WaitRealtime(float delay);
    bool KeepWaiting() override;
    void Reset() override;
    float delay;
    double waitTime;
  };

  static ForThisScene* routinesOnScene;

  static Handle Start(RoutinePtr routine, bool bind_on_scene = false);
  static Handle Start(Engine::Routine routine, bool bind_on_scene = false) {
    return Start(std::make_shared<Engine::Routine>(std::move(routine)), bind_on_scene);
  }
  // Note the default: bound to the scene unless told otherwise.
  static Handle Start(Engine::Wait instruction, std::function<void()> callback,
                      bool bind_on_scene = true, bool repeating = false);
  static Handle StartOnScene(RoutinePtr routine) { return Start(std::move(routine), true); }
  static RoutinePtr InstructionCallback(Engine::Wait instruction, std::function<void()> callback,
                                        bool repeating);
  static void Stop(Handle handle);
  static void Stop(const Engine::IRoutine* routine);
  static void StopAllOnScene();

 private:
  static Engine::Component& SceneRunner();
};

}  // namespace TOLM
