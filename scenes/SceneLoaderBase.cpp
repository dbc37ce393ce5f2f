#include "scenes/SceneLoaderBase.h"

#include <algorithm>

#include "ads/AdsInterop.h"
#include "engine/format/Ascii.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/SceneManager.h"
#include "foundation/AwakeStatic.h"
#include "foundation/LogException.h"
#include "foundation/RoutineHandler.h"
#include "foundation/ServiceFade.h"
#include "foundation/TOLMSettings.h"
#include "foundation/TypeName.h"
#include "scenes/LoadResources.h"
#include "scenes/SimulationTransitionHandler.h"
#include "scenes/TransitionHandlerMain.h"
#include "scenes/TransitionViaEmpty.h"
#include "ui/KeyListener.h"

namespace TOLM::SceneManagement {

SceneLoaderBase::Handler SceneLoaderBase::transition_handler_;
std::string SceneLoaderBase::previous_scene_ = SceneLoaderBase::none_scene;
std::optional<std::string> SceneLoaderBase::suspended_scene_;
std::vector<std::shared_ptr<ILoadable>> SceneLoaderBase::loaddable_list_;
SafeEvent<> SceneLoaderBase::screenObscured_;
Engine::Event<float> SceneLoaderBase::load_progress_;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "SceneLoaderBase",
                                               &SceneLoaderBase::EndRun};

namespace {

constexpr const char* kTag = "SceneLoader ► ";

std::string HandlerName(const TransitionHandler& handler) {
  return ShortTypeName(typeid(handler));
}

}  // namespace

// --- switching ---------------------------------------------------------------------------

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target,
                                                        float fade_duration,
                                                        Engine::LoadSceneMode mode) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(target, fade_duration, mode));
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target,
                                                        TransitionMethod method,
                                                        float fade_duration,
                                                        Engine::LoadSceneMode mode) {
  if (method == TransitionMethod::Default) method = TOLMSettings::settings().transition_method;
  auto handler = std::make_shared<TransitionHandlerMain>(target, fade_duration, mode);
  if (method == TransitionMethod::None) handler->fade_in_duration = handler->fade_out_duration = 0;
  return ApplyTransition(handler);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchViaEmpty(const std::string& target) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(Callback on_screen_obscured,
                                                             Callback show_ads,
                                                             float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
      std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::ApplyTransition(Handler handler) {
  if (transition_handler_) {
    LogMessage("There is still a transition to the scene, so the next transition is impossible!",
               true);
    return transition_handler_;
  }
  if (!handler || !handler->IsValid()) return nullptr;
  transition_handler_ = std::move(handler);
  LogMessage("Apply " + HandlerName(*transition_handler_) + ": " +
             transition_handler_->target_scene);
  return transition_handler_;
}

void SceneLoaderBase::CompleteTransition(const TransitionHandler& handler) {
  LogMessage("Complete " + HandlerName(handler) + ": " + handler.target_scene);
  if (transition_handler_.get() == &handler) transition_handler_.reset();
}

void SceneLoaderBase::ContinueLaodSceneAfterOffers() {
  if (transition_handler_) transition_handler_->ContinueLoad();
}

// --- state -------------------------------------------------------------------------------

std::string SceneLoaderBase::GetCurrentSceneName() {
  return Engine::SceneManager::Current().ActiveScene().name;
}

std::string SceneLoaderBase::GetTargetSceneName() {
  return transition_handler_ ? transition_handler_->target_scene : GetCurrentSceneName();
}

bool SceneLoaderBase::IsSceneActive(const std::string& name) {
  const Engine::Scene active = Engine::SceneManager::Current().ActiveScene();
  if (Engine::Ascii::EqualsIgnoreCase(active.name, name)) return true;
  return active.build_index == 0 && Engine::Ascii::EqualsIgnoreCase(name, none_scene);
}

void SceneLoaderBase::SetTargetScene(const std::string& name) {
  if (!transition_handler_) {
    LogMessage("You can set the target scene only when switching the scene transition.", true);
    return;
  }
  transition_handler_->target_scene = name;
}

const std::string& SceneLoaderBase::first_scene() {
  return TOLMSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
  return TOLMSettings::settings().transition_duration;
}

// --- events ------------------------------------------------------------------------------

void SceneLoaderBase::OnScreenObscured(SafeEvent<>::Handler handler, bool subscribe) {
  if (subscribe)
    screenObscured_ += std::move(handler);
  else
    screenObscured_ -= handler;
}

void SceneLoaderBase::OnLoadProgressChange(Engine::Delegate<void(float)> handler, bool subscribe) {
  if (subscribe)
    load_progress_.Add(std::move(handler));
  else
    load_progress_.Remove(handler);
}

void SceneLoaderBase::ScreenObscured() {
  LogMessage("Call Screen Obscured event");
  screenObscured_.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float value) {
  try {
    load_progress_.Invoke(value);
  } catch (...) {
    LogException(std::current_exception(), "SceneLoader ► OnLoadProgressChange Error:");
  }
}

// --- offers ------------------------------------------------------------------------------

// The between-scene offers are not part of the game yet: the list is empty, so the check
// answers as it does for an empty list and the switch goes on.
OfferReply SceneLoaderBase::CheckAllOffers(const std::string& /*current_scene*/,
                                           const std::string& /*target_scene*/) {
  LogMessage("Check Scene Offers skipped, offers not found");
  suspended_scene_.reset();
  ContinueLaodSceneAfterOffers();
  return OfferReply::Skipped;
}

// With no offers, no scene is an offer's own scene.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  previous_scene_ = scene;
  return true;
}

// --- resources ---------------------------------------------------------------------------

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (!loadable || loadable->isDone()) return;
  loaddable_list_.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  std::erase_if(loaddable_list_, [&](const std::shared_ptr<ILoadable>& entry) {
    if (!entry || entry->identifier() != identifier) return false;
    try {
      entry->Dispose();
    } catch (...) {
      LogException(std::current_exception(), "SceneLoader ► Loadable");
    }
    return true;
  });
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  const bool waiting = std::any_of(
      loaddable_list_.begin(), loaddable_list_.end(),
      [](const std::shared_ptr<ILoadable>& entry) { return entry && !entry->isDone(); });
  if (!waiting) loaddable_list_.clear();
  return waiting;
}

std::shared_ptr<SceneLoaderBase::LoadResources> SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    LogMessage("Not found waiting respurces for target scene");
    return nullptr;
  }
  return std::make_shared<LoadResources>();
}

// --- logging -----------------------------------------------------------------------------

void SceneLoaderBase::LogMessage(const std::string& text, bool error) {
  if (error)
    Engine::Log::Error(kTag + text);
  else if (TOLMSettings::settings().scene_loader_debug)
    Engine::Log::Info(kTag + text);
}

// --- start-up and the run ----------------------------------------------------------------

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done(typeid(SceneLoaderBase));
  // Keys wait while scenes switch; the key listener sits below the loader and cannot ask it.
  KeyListener::BlockWhile(&IsLoadingLevel);
  ADS::Core::AdsInterop::OnInterstitialClosed(&ContinueLaodSceneAfterOffers);
  ADS::Core::AdsInterop::OnRewardedClosed(&ContinueLaodSceneAfterOffers);
  if (GetCurrentSceneName() != zero_scene) return;
  ServiceFade::FadeScreen(1, 0, nullptr, Engine::Color::Black());
  RoutineHandler::Start(Engine::Wait::EndOfFrame(), &SwithToFirstScene, false);
}

void SceneLoaderBase::SwithToFirstScene() {
  SwitchToScene(first_scene(), -1, Engine::LoadSceneMode::Single);
}

void SceneLoaderBase::EndRun() {
  transition_handler_.reset();
  previous_scene_ = none_scene;
  suspended_scene_.reset();
  loaddable_list_.clear();
  screenObscured_.Clear();
  load_progress_.Clear();
}

}  // namespace TOLM::SceneManagement
