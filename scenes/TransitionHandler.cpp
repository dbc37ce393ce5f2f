/*
 * Carries one scene switch from its request to the reveal. IsValid schedules NextFrameInit, which
 * calls PrepareTransition; once the screen is dark and nothing holds the switch, ContinueLoad runs
 * LoadAction as a routine, and Complete starts the reveal and reports to the loader.
 * need_start_load, loadAction and completed_ mark these stages and are not reset here, so a
 * handler serves one switch. Delayed callbacks ask IsRunning first, since the switch may have
 * ended in the meantime.
 */
#include "scenes/TransitionHandler.h"

#include <algorithm>

#include "ads/AdsInterop.h"
#include "ads/AdsSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"
#include "foundation/ServiceFade.h"
#include "scenes/LoadResources.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {
namespace {

// Zero is a real duration and is kept; only negative values take the setting.
float DurationOrDefault(float seconds) {
  return seconds < 0 ? SceneLoaderBase::transition_duration() : seconds;
}

}  // namespace

// fade_in_duration copies the resolved fade_out_duration, so the latter must be declared first:
// members initialise in declaration order.
TransitionHandler::TransitionHandler(std::string target, float duration)
    : fade_out_duration(DurationOrDefault(duration)),
      fade_in_duration(fade_out_duration),
      target_scene(std::move(target)) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}
TransitionHandler& TransitionHandler::FadeColor(Engine::Color color) {
  fade_color = color;
  return *this;
}
TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
  handle_loadables = handle;
  return *this;
}
TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  allow_screen_obscured_event = allow;
  return *this;
}
// Fading in means towards dark: FadeToDark reads this value, and Complete reads fade_out_duration
// for the reveal.
TransitionHandler& TransitionHandler::FadeInDuration(float seconds) {
  fade_in_duration = DurationOrDefault(seconds);
  return *this;
}
TransitionHandler& TransitionHandler::FadeOutDuration(float seconds) {
  fade_out_duration = DurationOrDefault(seconds);
  return *this;
}

// Success also schedules the start, so this is no plain query. A second call before the next frame
// schedules again, and NextFrameInit ignores the extra run.
bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    SceneLoaderBase::LogMessage("Switch to Null scene is impossible!", true);
    return false;
  }
  if (need_start_load || loadAction || completed_) {
    SceneLoaderBase::LogMessage(
        "The current transition is considered completed and cannot be reused.", true);
    return false;
  }
  ScheduleStart();
  return true;
}

void TransitionHandler::ScheduleStart() {
  // The captured pointer keeps the handler alive until the call; shared_from_this requires that a
  // shared_ptr already owns it.
  NextFrameCall::Add([self = shared_from_this()] { self->NextFrameInit(); });
}

void TransitionHandler::NextFrameInit() {
  if (need_start_load) {
    SceneLoaderBase::LogMessage(
        "The call init the scene transition, was ignored since init already started.");
    return;
  }
  if (!IsRunning()) return;  // stopped before it started
  need_start_load = true;
  PrepareTransition();
}

bool TransitionHandler::IsRunning() const {
  return !completed_ && SceneLoaderBase::GetTransitionHandler().get() == this;
}

void TransitionHandler::FadeToDark() {
  ServiceFade::FadeScreen(
      1, fade_in_duration,
      [self = shared_from_this()] {
        if (self->IsRunning()) self->OnScreenDark();
      },
      fade_color);
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  // The advertisement's closed event continues the switch.
  if (ADS::Core::AdsInterop::IsFullScreenAdShown()) {
    HoldForAdvertisement();
    return OfferReply::Skipped;
  }
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  SceneLoaderBase::TrySetPreviousSceneName(current_scene);
  if (reply == OfferReply::ShowWithAds) HoldForAdvertisement();
  return reply;
}

// Blocks nothing: it only limits how long the switch waits for someone else to call ContinueLoad.
// The weak pointer keeps the timer from prolonging the handler's life.
void TransitionHandler::HoldForAdvertisement() {
  RoutineHandler::Start(ReleaseAfter(weak_from_this(), ADS::AdsSettings::GetShowCloseTimeout()));
}

Engine::Routine TransitionHandler::ReleaseAfter(std::weak_ptr<TransitionHandler> handler,
                                                float seconds) {
  co_yield Engine::Wait::RealSeconds(seconds);
  const std::shared_ptr<TransitionHandler> self = handler.lock();
  // Checked after the wait, because the switch may have ended or started loading during it.
  if (!self || !self->IsRunning() || self->loadAction) co_return;
  // The advertisement may still be up: its own close clears the facade's flags.
  Engine::Log::Warning("SceneLoader ► No advertisement closed within " +
                       std::to_string(static_cast<int>(seconds)) +
                       " s of real time; the switch to " + self->target_scene + " goes on");
  self->ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (loadAction) {
    SceneLoaderBase::LogMessage(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored "
        "since the load already started.");
    return;
  }
  // A call that comes before the start schedules the start instead, so PrepareTransition is not
  // skipped.
  if (!need_start_load) {
    ScheduleStart();
    return;
  }
  SceneLoaderBase::LogMessage("Continue transition after check offers");
  // The routine may end within its first step, releasing the last other owner.
  const std::shared_ptr<TransitionHandler> self = shared_from_this();
  // Exists before its first step runs, which may already ask to continue again.
  loadAction = Engine::RoutineHandle{};
  loadAction = RoutineHandler::Start(KeepAlive(self, LoadAction()));
}

// Holds the handler in the coroutine's frame while the body runs, as a member coroutine does not
// own its object. The pointer must be taken by value: a reference parameter would not extend its
// life.
Engine::Routine TransitionHandler::KeepAlive(
    [[maybe_unused]] std::shared_ptr<TransitionHandler> self, Engine::Routine body) {
  co_yield std::move(body);
}

void TransitionHandler::Complete() {
  // Both Stop and the load routine can get here; a second call must not start another reveal.
  if (completed_) return;
  // Set first: the reveal interrupts a darkening still under way, which calls its callback.
  completed_ = true;
  // Keeps this object valid through CompleteTransition even if the loader lets go of its own
  // reference there.
  const std::shared_ptr<TransitionHandler> self = shared_from_this();
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
  SceneLoaderBase::CompleteTransition(*this);
}

// Ends the switch the loader holds now. The routine is stopped first so that it does not go on to
// later steps, and the zero duration makes the reveal immediate.
void TransitionHandler::Stop() {
  const SceneLoaderBase::Handler handler = SceneLoaderBase::GetTransitionHandler();
  if (!handler) return;
  SceneLoaderBase::LogMessage("Stop transition action");
  if (handler->loadAction) RoutineHandler::Stop(*handler->loadAction);
  handler->fade_out_duration = 0;
  handler->Complete();
}

Engine::Routine TransitionHandler::WaitLoadables() {
  if (!handle_loadables) co_return;
  // With no action to wait for, one frame still passes before the caller goes on.
  if (std::shared_ptr<Engine::IRoutine> wait = SceneLoaderBase::LoadResourcesAction())
    co_yield std::move(wait);
  else
    co_yield Engine::Wait::NextFrame();
}

// When the target gives no operation, the first scene replaces it in target_scene too, so that
// HasArrived waits for the scene really being loaded. The result is null when both fail.
std::shared_ptr<Engine::SceneOperation> TransitionHandler::StartLoad(Engine::LoadSceneMode mode) {
  Engine::SceneManager& scenes = Engine::SceneManager::Current();
  if (auto operation = scenes.LoadAsync(target_scene, mode)) return operation;
  target_scene = SceneLoaderBase::first_scene();
  return scenes.LoadAsync(target_scene, mode);
}

// An additive load never becomes the active scene by itself: there, loaded is arrived.
bool TransitionHandler::HasArrived(Engine::LoadSceneMode mode) const {
  if (SceneLoaderBase::IsSceneActive(target_scene)) return true;
  return mode == Engine::LoadSceneMode::Additive &&
         Engine::SceneManager::Current().GetSceneByName(target_scene).IsValid();
}

// share and offset map the operation's progress onto part of the whole: with 0.5 for both, a
// progress of 0.4 is reported as 0.7. The sum is capped at 1.
Engine::Routine TransitionHandler::LoadTarget(Engine::LoadSceneMode mode, float share,
                                              float offset) {
  SceneLoaderBase::LogMessage("Load target scene: " + target_scene);
  const std::shared_ptr<Engine::SceneOperation> operation = StartLoad(mode);
  if (!operation) {
    SceneLoaderBase::ChangeLoadProgress(1);
    // Nothing will ever arrive: end the switch so that later ones are accepted.
    SceneLoaderBase::LogMessage(
        "Neither the target nor the first scene " + target_scene + " can be loaded.", true);
    Complete();
    co_return;
  }
  while (!operation->IsDone()) {
    SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() * share + offset, 1.0f));
    co_yield Engine::Wait::NextFrame();
  }
  // The loop's last report may be below 1, or there may be none if the operation was already done.
  // The reveal still waits for HasArrived.
  SceneLoaderBase::ChangeLoadProgress(1);
  while (!HasArrived(mode)) co_yield Engine::Wait::NextFrame();
  Complete();
}

}  // namespace TOLM::SceneManagement
