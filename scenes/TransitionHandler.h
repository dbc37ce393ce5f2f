#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "scenes/OfferReply.h"

namespace Engine {
class SceneOperation;
}

namespace TOLM::SceneManagement {

// Carries out one scene switch accepted by the loader: darkens the screen, gives the offers
// their chance, loads and reveals. Used once. Configuration calls chain, and the handler starts
// on the frame after it was accepted, so the caller may still configure it.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  // A negative duration means the project setting, for both fades.
  TransitionHandler(std::string target_scene, float duration);
  virtual ~TransitionHandler() = default;
  TransitionHandler(const TransitionHandler&) = delete;
  TransitionHandler& operator=(const TransitionHandler&) = delete;

  TransitionHandler& VisibleLoading(bool visible);
  TransitionHandler& FadeColor(Engine::Color color);
  TransitionHandler& HandleILoadable(bool handle);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  TransitionHandler& FadeInDuration(float seconds);
  TransitionHandler& FadeOutDuration(float seconds);

  // Called once, when the loader accepts the switch; schedules the start.
  bool IsValid();
  void NextFrameInit();
  void ScreenObscured();
  OfferReply CheckAllOffers(const std::string& current_scene);
  // After the offers: starts loading unless it already runs.
  void ContinueLoad();
  // Starts the reveal; the loader is idle from here on.
  virtual void Complete();
  // Aborts the switch under way: the screen is revealed at once and the loader becomes idle.
  static void Stop();

  float fade_out_duration;  // the reveal at the end
  float fade_in_duration;   // the darkening at the start
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  Engine::Color fade_color = Engine::Color::Clear();  // clear: the fade's own colour
  std::string target_scene;

 protected:
  virtual void PrepareTransition() = 0;
  virtual Engine::Routine LoadAction() = 0;
  // Once the screen is dark.
  virtual void OnScreenDark() = 0;
  // The switch waits for an advertisement's closed event, for at most the ads settings'
  // time-out of real time; then it goes on with a warning.
  void HoldForAdvertisement();

  // The accepted switch that has not ended; stale handlers (stopped, or from an ended run) act
  // on nothing.
  bool IsRunning() const;
  void FadeToDark();
  // The loader's resource wait, or one frame when nothing waits.
  Engine::Routine WaitLoadables();
  // Loads the target (or the first scene when the target is not in the build) and completes
  // once it has arrived; the reported progress is min(progress * share + offset, 1).
  Engine::Routine LoadTarget(Engine::LoadSceneMode mode, float share, float offset);

  bool need_start_load = false;
  std::optional<Engine::RoutineHandle> loadAction;

 private:
  void ScheduleStart();
  static Engine::Routine KeepAlive(std::shared_ptr<TransitionHandler> self, Engine::Routine body);
  static Engine::Routine ReleaseAfter(std::weak_ptr<TransitionHandler> handler, float seconds);
  std::shared_ptr<Engine::SceneOperation> StartLoad(Engine::LoadSceneMode mode);
  bool HasArrived(Engine::LoadSceneMode mode) const;

  bool completed_ = false;
};

}  // namespace TOLM::SceneManagement
