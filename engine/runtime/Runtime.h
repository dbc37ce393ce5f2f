#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RecentList.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

// One run of the engine: the world, the scenes, the routines and the frame loop that drives them
// in a fixed order. Backends call Frame() once per game update (60 per second).
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();
  // The thread that made the current runtime, which owns every scene object.
  static bool IsMainThread();

  World& GetWorld() { return world_; }
  SceneManager& Scenes() { return scenes_; }
  const SceneManager& Scenes() const { return scenes_; }
  RoutineScheduler& Routines() { return routines_; }

  // Runs the before-load initialisers, loads the start scene (build index 0), then the
  // after-load initialisers.
  void Start();
  // One frame that took `real_seconds` of real time.
  void Frame(double real_seconds);
  // Ends the run as an application quit: components hear it, then the quit listeners run.
  void Quit();
  // Asked for by the game (or the window closing); the backend ends the loop and calls Quit().
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const;

  // Application events from the backend, delivered at the start of the next frame.
  void PostApplicationPause(bool paused);
  void PostApplicationFocus(bool focused);

  // Steps of the frame that live in other modules or backends.
  enum class Hook { FrameStart, FixedStep, AfterUpdates, Render, FrameEnd, Quit };
  void AddHook(Hook hook, std::function<void()> step);

  // The scenes that became active, in order: the last kSceneHistoryKept of them.
  static constexpr std::size_t kSceneHistoryKept = 256;
  const std::vector<std::string>& SceneHistory() const { return history_.Items(); }
  // Older switches no longer in SceneHistory().
  std::size_t SceneHistoryDropped() const { return history_.Dropped(); }

 private:
  void RunHooks(Hook hook);
  void DeliverApplicationEvents();

  World world_;
  SceneManager scenes_;
  RoutineScheduler routines_;
  std::vector<std::pair<Hook, std::function<void()>>> hooks_;
  RecentList<std::string> history_{kSceneHistoryKept};
  std::vector<std::pair<int, bool>> app_events_;  // kind, value
  std::vector<std::pair<int, bool>> app_batch_;
  bool started_ = false;
  bool quit_ = false;
  bool quit_requested_ = false;
};

}  // namespace Engine
