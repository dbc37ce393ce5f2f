#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/routine/Routine.h"
#include "scenes/ILoadable.h"
#include "scenes/ISceneOffer.h"

namespace TOLM::SceneManagement {

// Content with a loading routine of its own: loaded at once, or handed to the scene loader so
// that the next switch waits for it; as an offer, every switch into one of its dependent scenes
// waits for it. Made with std::make_shared (its routines keep it alive).
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  class LoadableEnumerator;
  class WaitUntilDone;

  static constexpr std::uint8_t modeNotLoad = 0;
  static constexpr std::uint8_t modeLoadAsync = 1;
  static constexpr std::uint8_t modeLoadForNextScene = 2;

  explicit LoadableObject(std::string identifier);

  std::string identifier() const override { return identifier_; }
  bool isDone() const override { return is_done_; }
  std::string GetProgressBytesString() const override;
  // What the scene loader runs: the default loader, or a wait when loading already started.
  std::shared_ptr<Engine::IRoutine> GetEnumerator() override;
  void Dispose() override { is_done_ = true; }

  // Starts loading on the persistent runner unless done or started.
  LoadableObject& LoadAsync();
  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  // Loads at once, except in the start scene, where the switch to the first scene loads it.
  LoadableObject& LoadOnZeroScene();
  // Every switch into one of `scenes` (any switch when empty) waits for this content.
  LoadableObject& SetNecessaryFor(std::set<std::string> scenes);
  LoadableObject& ClearNecessaryAll();

  // As an offer.
  bool IsEmpty() override { return false; }
  bool IsValid() override { return !is_done_ && dependent_scenes.has_value(); }
  int priority() const override { return 40; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  const std::set<std::string>& ScenesList() const override;
  std::optional<std::string> OfferScene() const override { return std::nullopt; }

  std::optional<std::set<std::string>> dependent_scenes;

  // An absolute, well-formed https address.
  bool IsValidURL() const;
  static std::string BytesToString(std::int64_t current, std::int64_t total);

  std::uint8_t loadMode = modeNotLoad;
  bool loadPrepared = false;
  std::int64_t content_length = 0;

 protected:
  // The subclass's loading routine.
  virtual std::shared_ptr<Engine::IRoutine> GetInstruction() = 0;

 private:
  struct StartedWhileRunning;
  static Engine::Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
  bool Needs(const std::set<std::string>& scenes, const std::string& target) const {
    return scenes.empty() || scenes.contains(target);
  }
  std::shared_ptr<ISceneOffer> AsOffer() { return shared_from_this(); }

  std::string identifier_;
  bool is_done_ = false;
};

}  // namespace TOLM::SceneManagement
