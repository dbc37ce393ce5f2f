/*
 * Loads one piece of content, either in the background or as part of a scene switch, through the
 * single coroutine DefaultLoader. The flag loadPrepared marks a load as started and is_done_ marks
 * it as over; the entry points check them to avoid a second run. As a scene offer, the object adds
 * itself to the load list when a switch heads for a scene that needs it. It passes itself on with
 * shared_from_this, so a shared pointer has to own it.
 */
#include "scenes/LoadableObject.h"

#include "engine/format/NumberText.h"
#include "engine/format/Url.h"
#include "engine/log/Log.h"
#include "foundation/RoutineHandler.h"
#include "scenes/SceneLoaderBase.h"
#include "scenes/WaitUntilDone.h"

namespace TOLM::SceneManagement {
namespace {

std::string ScaledText(std::int64_t bytes, double unit) {
  return Engine::NumberText::Format(
      Engine::NumberText::RoundHalfToEven(static_cast<double>(bytes) / unit, 2));
}

}  // namespace

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

// A loader dropped before its end (its switch was stopped) no longer counts as started, so the
// next switch runs it anew instead of waiting for it.
struct LoadableObject::StartedWhileRunning {
  explicit StartedWhileRunning(LoadableObject& object) : self(object) { self.loadPrepared = true; }
  // Also runs when the suspended coroutine is destroyed, which is how a stopped load is noticed.
  ~StartedWhileRunning() {
    if (!finished) self.loadPrepared = false;
  }
  LoadableObject& self;
  bool finished = false;
};

// Holding self by value keeps the object alive while the load is suspended, and the guard's
// reference valid.
Engine::Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  StartedWhileRunning started(*self);
  self->is_done_ = false;
  std::shared_ptr<Engine::IRoutine> instruction;
  try {
    instruction = self->GetInstruction();
  } catch (...) {
    // Whoever runs the loader logs the failure; done, so that no wait hangs on it for ever.
    self->is_done_ = true;
    throw;
  }
  if (instruction) co_yield std::move(instruction);
  started.finished = true;
  // If loadPrepared was cleared during the load, the object stays unfinished and can be loaded
  // again.
  if (self->loadPrepared) self->is_done_ = true;
}

std::shared_ptr<Engine::IRoutine> LoadableObject::GetEnumerator() {
  loadMode = modeLoadForNextScene;
  // A load already under way, for example from LoadAsync, is waited for instead of being run
  // twice.
  if (loadPrepared) return std::make_shared<WaitUntilDone>(shared_from_this());
  return std::make_shared<Engine::Routine>(DefaultLoader(shared_from_this()));
}

LoadableObject& LoadableObject::LoadAsync() {
  if (is_done_ || loadPrepared) return *this;
  loadMode = modeLoadAsync;
  RoutineHandler::Start(DefaultLoader(shared_from_this()));
  return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
  if (is_done_) {
    Engine::Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    return *this;
  }
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(std::set<std::string> scenes) {
  if (is_done_) return *this;
  // During a switch to a scene that needs it, the object joins the current load and needs no
  // offer. Otherwise it waits as an offer for later switches.
  if (SceneLoaderBase::IsLoadingLevel() && Needs(scenes, SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    SceneLoaderBase::RemoveOffer(AsOffer());
  } else {
    SceneLoaderBase::AddOffer(AsOffer());  // once: the list keeps no duplicates
  }
  // Comes last because the move empties the set that the check above reads.
  dependent_scenes = std::move(scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (is_done_) return *this;
  SceneLoaderBase::RemoveOffer(AsOffer());
  SceneLoaderBase::RemoveLoadable(shared_from_this());
  dependent_scenes.reset();
  return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current, const std::string& target) {
  // A reload of the same scene adds nothing. The reply is Skipped even when the object has put
  // itself on the load list.
  if (target != current && dependent_scenes && Needs(*dependent_scenes, target))
    SceneLoaderBase::AddLoadable(shared_from_this());
  return OfferReply::Skipped;
}

const std::set<std::string>& LoadableObject::ScenesList() const {
  // A static empty set keeps the returned reference valid when no scenes are set.
  static const std::set<std::string> kNone;
  return dependent_scenes ? *dependent_scenes : kNone;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (is_done_) {
    Engine::Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return *this;
  }
  // Away from the zero scene the load starts right away, and the list entry then makes the next
  // switch wait for it.
  if (!loadPrepared && SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene)
    LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

std::string LoadableObject::GetProgressBytesString() const {
  // A length of zero gives no text, so no byte message is shown for this object.
  if (content_length == 0) return "";
  const auto current = static_cast<std::int64_t>(progress() * static_cast<double>(content_length));
  return BytesToString(current, content_length);
}

bool LoadableObject::IsValidURL() const {
  return Engine::Url::IsAbsoluteHttps(identifier_);
}

// The largest unit is Gb: beyond it the numbers simply grow.
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  static constexpr const char* kUnits[] = {"b", "Kb", "Mb", "Gb"};
  int power = 0;
  double unit = 1;
  // The total picks the unit for both numbers: 524288 of 1572864 bytes becomes "0.5/1.5 Mb".
  // Exactly 1024 bytes already counts as 1 Kb.
  while (power < 3 && static_cast<double>(total) >= unit * 1024) {
    unit *= 1024;
    ++power;
  }
  return ScaledText(current, unit) + "/" + ScaledText(total, unit) + " " + kUnits[power];
}

}  // namespace TOLM::SceneManagement
