/*
 * Runs one scene switch at a time: the switch calls build a transition handler and give it to
 * ApplyTransition, which keeps it until CompleteTransition frees the place. CheckAllOffers asks
 * the between-scene offers in order of priority and then lets the handler go on, unless an
 * advertisement is shown; in that case the ad-closed events do so. Loadables wait in a list of
 * their own, for which LoadResourcesAction makes a routine. The state is static, and EndRun puts
 * it back to its starting values.
 */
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

// The running switch, or null when none is; it is what refuses a second switch.
SceneLoaderBase::Handler SceneLoaderBase::transition_handler_;
std::string SceneLoaderBase::previous_scene_ = SceneLoaderBase::none_scene;
// The first target of a switch that an offer redirected, kept so that the offer can resume it;
// empty after a pass without a redirect.
std::optional<std::string> SceneLoaderBase::suspended_scene_;
std::vector<std::shared_ptr<ILoadable>> SceneLoaderBase::loaddable_list_;
SafeEvent<> SceneLoaderBase::screenObscured_;
Engine::Event<float> SceneLoaderBase::load_progress_;
// No value means not built yet, which differs from a built list without offers.
std::optional<std::vector<SceneLoaderBase::Offer>> SceneLoaderBase::offers_list_;
std::vector<SceneLoaderBase::OfferClass> SceneLoaderBase::offer_classes_;
// Keyed by class name, so offers of the same class share one count.
std::map<std::string, SceneLoaderBase::OfferCount> SceneLoaderBase::offer_counts_;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "SceneLoaderBase",
                                               &SceneLoaderBase::EndRun};

namespace {

constexpr const char* kTag = "SceneLoader ► ";

// The handler is a reference to a polymorphic type, so typeid gives its actual class.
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
  // Resolved before the test for None, so that a project setting of None also removes the fades.
  if (method == TransitionMethod::Default) method = TOLMSettings::settings().transition_method;
  auto handler = std::make_shared<TransitionHandlerMain>(target, fade_duration, mode);
  // Overrides whatever fade duration the caller passed.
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
    // The caller gets the handler of the switch already running, whose target may differ from the
    // one asked for.
    return transition_handler_;
  }
  // Null tells the caller that no switch began; the place stays free for the next one.
  if (!handler || !handler->IsValid()) return nullptr;
  transition_handler_ = std::move(handler);
  LogMessage("Apply " + HandlerName(*transition_handler_) + ": " +
             transition_handler_->target_scene);
  return transition_handler_;
}

void SceneLoaderBase::CompleteTransition(const TransitionHandler& handler) {
  // Logged before the reset, which may destroy the handler this reference points to.
  LogMessage("Complete " + HandlerName(handler) + ": " + handler.target_scene);
  // Compared by address, so a handler that is not the current one cannot end the running switch.
  if (transition_handler_.get() == &handler) transition_handler_.reset();
}

void SceneLoaderBase::ContinueLaodSceneAfterOffers() {
  // The ad-closed events also call this, and an advertisement may close when no switch is running;
  // then nothing happens.
  if (transition_handler_) transition_handler_->ContinueLoad();
}

// --- state -------------------------------------------------------------------------------

std::string SceneLoaderBase::GetCurrentSceneName() {
  return Engine::SceneManager::Current().ActiveScene().name;
}

std::string SceneLoaderBase::GetTargetSceneName() {
  // Outside a switch the target is simply the active scene.
  return transition_handler_ ? transition_handler_->target_scene : GetCurrentSceneName();
}

bool SceneLoaderBase::IsSceneActive(const std::string& name) {
  const Engine::Scene active = Engine::SceneManager::Current().ActiveScene();
  if (Engine::Ascii::EqualsIgnoreCase(active.name, name)) return true;
  // The scene with build index 0 also answers to none_scene, besides its own name.
  return active.build_index == 0 && Engine::Ascii::EqualsIgnoreCase(name, none_scene);
}

void SceneLoaderBase::SetTargetScene(const std::string& name) {
  if (!transition_handler_) {
    LogMessage("You can set the target scene only when switching the scene transition.", true);
    return;
  }
  // Changes the running handler itself, so GetTargetSceneName returns the new name from here on.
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
  // An exception from a progress handler is logged and goes no further, so it cannot break off the
  // load that reports the progress.
  try {
    load_progress_.Invoke(value);
  } catch (...) {
    LogException(std::current_exception(), "SceneLoader ► OnLoadProgressChange Error:");
  }
}

// --- offers ------------------------------------------------------------------------------

void SceneLoaderBase::SetSceneOfferClasses(std::vector<OfferClass> classes) {
  // Has to run before the offers are first used: a list already built is not built again from the
  // new classes.
  offer_classes_ = std::move(classes);
}

std::vector<SceneLoaderBase::Offer>& SceneLoaderBase::OffersList() {
  if (!offers_list_) InitializeSceneOffers();
  return *offers_list_;
}

const std::vector<SceneLoaderBase::Offer>& SceneLoaderBase::Offers() {
  return OffersList();
}

std::string SceneLoaderBase::OfferName(const ISceneOffer& offer) {
  return ShortTypeName(typeid(offer)) + ":" + offer.OfferScene().value_or("");
}

void SceneLoaderBase::SortOffers() {
  // Ascending, because CheckAllOffers walks the list from its end. Offers of equal priority have
  // no fixed order, as std::sort is not stable.
  std::sort(offers_list_->begin(), offers_list_->end(),
            [](const Offer& a, const Offer& b) { return a->priority() < b->priority(); });
}

void SceneLoaderBase::InitializeSceneOffers() {
  // Created before the factories run, so one that reaches OffersList finds a list and does not
  // start this method again.
  offers_list_.emplace();
  offers_list_->reserve(4);
  for (const OfferClass& make : offer_classes_) {
    try {
      // An empty factory, a null result and an empty offer are all passed over. One that throws is
      // logged below, and the others are still created.
      if (Offer offer = make ? make() : nullptr; offer && !offer->IsEmpty())
        offers_list_->push_back(std::move(offer));
    } catch (...) {
      LogException(std::current_exception(), "SceneLoader ► create offer");
    }
  }
  if (!offers_list_->empty()) SortOffers();
  LogMessage("Initialize Scene Offers count: " + std::to_string(offers_list_->size()));
}

void SceneLoaderBase::AddOffer(Offer offer) {
  if (!offer || offer->IsEmpty()) return;
  std::vector<Offer>& list = OffersList();
  // Compares pointers: the same object is not listed twice, but two objects of one class may be.
  if (std::find(list.begin(), list.end(), offer) != list.end()) return;
  list.push_back(offer);
  SortOffers();
  LogMessage("Add Scene Offer: " + OfferName(*offer));
}

void SceneLoaderBase::RemoveOffer(const Offer& offer) {
  if (!offer) return;
  LogMessage("Remove Scene Offer: " + OfferName(*offer));
  // OffersList builds the list if needed, so removing an offer early is allowed.
  std::erase(OffersList(), offer);
}

void SceneLoaderBase::Count(const ISceneOffer& offer, OfferReply reply) {
  OfferCount& count = offer_counts_[ShortTypeName(typeid(offer))];
  // Each counted call raises "asked" and one of the three reply counts. Offers dropped as invalid
  // are not counted.
  ++count.asked;
  if (reply == OfferReply::Skipped) ++count.skipped;
  if (reply == OfferReply::ShownNoAds) ++count.shown_no_ads;
  if (reply == OfferReply::ShowWithAds) ++count.show_with_ads;
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current, const std::string& target) {
  // Copies: a redirect changes the switch's target, which the caller may have passed.
  const std::string current_scene = current;
  const std::string target_scene = target;
  std::vector<Offer>& list = OffersList();
  if (list.empty()) {
    LogMessage("Check Scene Offers skipped, offers not found");
    suspended_scene_.reset();
    // The switch waits for this call, so it is needed even when there is nobody to ask.
    ContinueLaodSceneAfterOffers();
    return OfferReply::Skipped;
  }
  LogMessage("Check Scene Offers found: " + std::to_string(list.size()));
  // A copy: an offer may add or remove offers while it is asked.
  const std::vector<Offer> snapshot = list;
  // From the highest priority down: an offer with 50 is asked before one with 40. One added during
  // the pass waits for the next switch, and one removed during it is still asked if it is valid.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const Offer& offer = *it;
    if (!offer->IsValid()) {
      LogMessage("Check Scene Offers removed invalid: " + OfferName(*offer));
      // Erased from the live list, not from the snapshot being walked, so the iterators stay
      // valid.
      std::erase(list, offer);
      continue;
    }
    // Remains Skipped when the offer throws, so a failing offer counts as skipped and the next one
    // is asked.
    OfferReply reply = OfferReply::Skipped;
    try {
      reply = offer->TryShow(current_scene, target_scene);
    } catch (...) {
      LogException(std::current_exception(), "SceneLoader ► offer");
    }
    Count(*offer, reply);
    if (reply == OfferReply::ShownNoAds) {
      LogMessage("Scene Offer redirect to " + GetTargetSceneName() + ": " + OfferName(*offer));
      // Keeps the target from before the redirect. If a switch to "B" is led to "RateMeScene", "B"
      // is stored here, and closing the rate-me dialogue switches to it.
      suspended_scene_ = target_scene;
      ContinueLaodSceneAfterOffers();
      return reply;
    }
    if (reply == OfferReply::ShowWithAds) {
      // The switch is not continued here; the ad-closed handlers set in StaticAwake do that. There
      // is no redirect to resume, so the suspended scene is cleared.
      suspended_scene_.reset();
      LogMessage("Scene Offer Shown with Ads: " + OfferName(*offer));
      return reply;
    }
  }
  // Every offer was skipped or dropped, so a scene left from an earlier redirect must not be
  // resumed.
  suspended_scene_.reset();
  ContinueLaodSceneAfterOffers();
  return OfferReply::Skipped;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  // An offer's own scene is not recorded, so the previous scene stays the one before it. Offers
  // without a scene return no value, which never equals a name.
  for (const Offer& offer : OffersList())
    if (offer->OfferScene() == scene) return false;
  previous_scene_ = scene;
  return true;
}

// --- resources ---------------------------------------------------------------------------

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  // Content that is already done would give the next switch nothing to wait for.
  if (!loadable || loadable->isDone()) return;
  loaddable_list_.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
  // Removal goes by identifier, so other entries with the same one are disposed of too. Finished
  // content is left alone here; IsResourcesAreWaiting clears it later.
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
    // The entry goes even if its Dispose threw, so a switch does not wait for it.
    return true;
  });
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  const bool waiting = std::any_of(
      loaddable_list_.begin(), loaddable_list_.end(),
      [](const std::shared_ptr<ILoadable>& entry) { return entry && !entry->isDone(); });
  // Not a plain query: once nothing is pending, the finished entries are released here. While one
  // is pending, the whole list stays.
  if (!waiting) loaddable_list_.clear();
  return waiting;
}

std::shared_ptr<SceneLoaderBase::LoadResources> SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    LogMessage("Not found waiting respurces for target scene");
    // Null means there is nothing to wait for, so callers must test the result before running it.
    return nullptr;
  }
  return std::make_shared<LoadResources>();
}

// --- logging -----------------------------------------------------------------------------

void SceneLoaderBase::LogMessage(const std::string& text, bool error) {
  // Errors are written regardless of the debug setting, which governs only the informational
  // messages.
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
  // These two resume a switch that CheckAllOffers left waiting behind an advertisement.
  ADS::Core::AdsInterop::OnInterstitialClosed(&ContinueLaodSceneAfterOffers);
  ADS::Core::AdsInterop::OnRewardedClosed(&ContinueLaodSceneAfterOffers);
  // Started in another scene, the program stays there; the rest is only for the start scene.
  if (GetCurrentSceneName() != zero_scene) return;
  ServiceFade::FadeScreen(1, 0, nullptr, Engine::Color::Black());
  // Puts the first switch off to the end of the frame instead of starting it inside this call.
  RoutineHandler::Start(Engine::Wait::EndOfFrame(), &SwithToFirstScene, false);
}

void SceneLoaderBase::SwithToFirstScene() {
  SwitchToScene(first_scene(), -1, Engine::LoadSceneMode::Single);
}

void SceneLoaderBase::EndRun() {
  // Dropped without CompleteTransition, so no completion is logged for a switch cut short here.
  transition_handler_.reset();
  previous_scene_ = none_scene;
  suspended_scene_.reset();
  loaddable_list_.clear();
  screenObscured_.Clear();
  load_progress_.Clear();
  offers_list_.reset();
  // The factories go too, so the next run has to set its offer classes again before the list is
  // rebuilt.
  offer_classes_.clear();
  offer_counts_.clear();
}

}  // namespace TOLM::SceneManagement
