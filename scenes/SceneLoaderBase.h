#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "foundation/SafeEvent.h"
#include "foundation/TransitionMethod.h"
#include "scenes/ILoadable.h"
#include "scenes/ISceneOffer.h"
#include "scenes/OfferReply.h"

namespace TOLM::SceneManagement {

class TransitionHandler;

// The one way the game changes scenes: one switch at a time, each carried out by a transition
// handler. All state lives for the run (it ends with the service container).
class SceneLoaderBase {
 public:
  class LoadResources;

  static constexpr const char* zero_scene = "InitScene";
  static constexpr const char* none_scene = "None";
  static constexpr const char* transition_simulation = "Simulation-Scene";

  using Handler = std::shared_ptr<TransitionHandler>;
  using Callback = std::function<void()>;

  // A negative duration means the project setting for both fades. Each returns the switch that
  // runs now, or none; it starts on the next frame, so it can still be configured.
  static Handler SwitchToScene(const std::string& target, float fade_duration = -1,
                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
  static Handler SwitchToScene(const std::string& target, TransitionMethod method,
                               float fade_duration = -1,
                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
  static Handler SwitchViaEmpty(const std::string& target);
  // Darkens and reveals without changing scenes. `show_ads` runs once dark (the switch then waits
  // for an advertisement's closed event); `on_screen_obscured` runs when the reveal starts.
  static Handler SimulateTransition(Callback on_screen_obscured, Callback show_ads,
                                    float override_duration = -1);
  static Handler ApplyTransition(Handler handler);

  static bool IsLoadingLevel() { return transition_handler_ != nullptr; }
  static Handler GetTransitionHandler() { return transition_handler_; }
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::string GetTargetSceneName();
  static const std::optional<std::string>& GetSuspendedSceneName() { return suspended_scene_; }
  static const std::string& GetPreviousSceneName() { return previous_scene_; }
  // The start scene also counts as "None".
  static bool IsSceneActive(const std::string& name);
  // Redirects the switch under way.
  static void SetTargetScene(const std::string& name);
  static const std::string& first_scene();
  static float transition_duration();

  static void OnScreenObscured(SafeEvent<>::Handler handler, bool subscribe = true);
  static void OnLoadProgressChange(Engine::Delegate<void(float)> handler, bool subscribe = true);

  using Offer = std::shared_ptr<ISceneOffer>;
  using OfferClass = std::function<Offer()>;
  // How often an offer was asked during the run, and what it answered.
  struct OfferCount {
    int asked = 0;
    int skipped = 0;
    int shown_no_ads = 0;
    int show_with_ads = 0;
  };

  // The game's offer classes, an explicit list that InitializeSceneOffers makes one of each.
  static void SetSceneOfferClasses(std::vector<OfferClass> classes);
  static void InitializeSceneOffers();
  static void AddOffer(Offer offer);
  static void RemoveOffer(const Offer& offer);
  template <class T>
  static void RemoveOffers();
  template <class T>
  static std::shared_ptr<T> FindOffer();
  // Lowest priority first; the check walks it from the end.
  static const std::vector<Offer>& Offers();
  // Per offer kind.
  static const std::map<std::string, OfferCount>& OfferCounts() { return offer_counts_; }
  static OfferReply CheckAllOffers(const std::string& current_scene,
                                   const std::string& target_scene);
  static bool TrySetPreviousSceneName(const std::string& scene);
  static void ContinueLaodSceneAfterOffers();

  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
  static void RemoveLoadable(const std::string& identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable();
  // Empties the list when nothing waits.
  static bool IsResourcesAreWaiting();
  static std::shared_ptr<LoadResources> LoadResourcesAction();

  static void LogMessage(const std::string& text, bool error = false);

  // Called by the handlers.
  static void ScreenObscured();
  static void ChangeLoadProgress(float value);
  static void CompleteTransition(const TransitionHandler& handler);

  // Start-up: once the start scene is up, switches to the first scene.
  static void StaticAwake();
  // The switch under way, the waiting resources and the loader's subscribers go with the run.
  static void EndRun();

 private:
  static void SwithToFirstScene();
  static std::vector<Offer>& OffersList();
  static void SortOffers();
  static std::string OfferName(const ISceneOffer& offer);
  static void Count(const ISceneOffer& offer, OfferReply reply);

  static std::optional<std::vector<Offer>> offers_list_;
  static std::vector<OfferClass> offer_classes_;
  static std::map<std::string, OfferCount> offer_counts_;

  static Handler transition_handler_;
  static std::string previous_scene_;
  static std::optional<std::string> suspended_scene_;
  static std::vector<std::shared_ptr<ILoadable>> loaddable_list_;
  static SafeEvent<> screenObscured_;
  static Engine::Event<float> load_progress_;
};

template <class T>
void SceneLoaderBase::RemoveOffers() {
  std::vector<Offer> found;
  for (const Offer& offer : OffersList())
    if (std::dynamic_pointer_cast<T>(offer)) found.push_back(offer);
  for (const Offer& offer : found) RemoveOffer(offer);
}

template <class T>
std::shared_ptr<T> SceneLoaderBase::FindOffer() {
  for (const Offer& offer : OffersList())
    if (auto typed = std::dynamic_pointer_cast<T>(offer)) return typed;
  return nullptr;
}

template <class T>
std::shared_ptr<T> SceneLoaderBase::FindLoadable() {
  for (const auto& loadable : loaddable_list_)
    if (auto found = std::dynamic_pointer_cast<T>(loadable)) return found;
  return nullptr;
}

}  // namespace TOLM::SceneManagement
