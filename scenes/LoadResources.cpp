/*
 * Works through the shared list of loadables, one at a time, while updating the progress and the
 * byte message. Run takes the next unfinished entry and HandleLoadable steps its routine by hand,
 * keeping nested routines on a stack. Stepping them here lets an exception be caught and logged,
 * so the wait carries on with the other entries. The list is emptied once nothing unfinished is
 * left.
 */
#include "scenes/LoadResources.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/LogException.h"
#include "foundation/TextLookup.h"
#include "foundation/Utils.h"
#include "ui/ServiceMessage.h"

namespace TOLM::SceneManagement {
namespace {

// Room reserved in advance, not a limit: deeper nesting just makes the vector grow.
constexpr std::size_t kStackCapacity = 5;

// The lower centre, and the text against the upper right.
constexpr int kMessagePosition = 7;
constexpr int kMessageAlignment = 2;

// In the game's language, which a child may have chosen over the device's.
std::string LoadingMessage() {
  // The leading space separates the message from the byte count put before it.
  return " " + TextLookup::GetString("download.message", "Downloading new things for you...");
}

}  // namespace

SceneLoaderBase::LoadResources::LoadResources() : loading_message(LoadingMessage()), body_(Run()) {
  stack_.reserve(kStackCapacity);
  LogMessage("Load resources for scene count: " + std::to_string(loaddable_list_.size()));
}

std::shared_ptr<ILoadable> SceneLoaderBase::LoadResources::NextUnfinished() {
  // Each search starts at the front and reads the size anew, so entries added during the wait are
  // found too. With four entries, reaching index 2 sets done_percent to 0.5.
  const std::size_t count = loaddable_list_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<ILoadable>& entry = loaddable_list_[i];
    if (!entry || entry->isDone() || HasFailed(entry)) continue;
    done_percent = static_cast<float>(i) / static_cast<float>(count);
    return entry;
  }
  return nullptr;
}

bool SceneLoaderBase::LoadResources::HasFailed(const std::shared_ptr<ILoadable>& loadable) const {
  return std::find(failed_.begin(), failed_.end(), loadable) != failed_.end();
}

Engine::Routine SceneLoaderBase::LoadResources::Run() {
  while (std::shared_ptr<ILoadable> next = NextUnfinished()) co_yield HandleLoadable(next);
  co_yield Engine::Wait::NextFrame();
  ShowBytes("");
  loaddable_list_.clear();
  LogMessage("Load resources for scene done!");
}

// The loadable is held by value, so it stays alive across the yields even if the list drops it.
Engine::Routine SceneLoaderBase::LoadResources::HandleLoadable(
    std::shared_ptr<ILoadable> loadable) {
  LogMessage("Load resources for scene: " + loadable->identifier());
  stack_.clear();
  if (std::shared_ptr<Engine::IRoutine> routine = Enumerator(loadable))
    stack_.push_back(std::move(routine));
  while (!stack_.empty()) {
    const StepResult result = StepTop();
    if (result != StepResult::Waiting) {
      // A failing nested routine is only popped, and the one below it resumes. The entry counts as
      // failed when its outermost routine throws.
      if (result == StepResult::Failed && stack_.size() == 1) failed_.push_back(loadable);
      stack_.pop_back();
      continue;
    }
    const Engine::Wait& wait = stack_.back()->Current();
    if (wait.kind == Engine::Wait::Kind::Nested) {
      // The nested routine gets its first step in the same pass, without a yield in between.
      if (wait.nested) stack_.push_back(wait.nested);
      continue;
    }
    ReportProgress(*loadable);
    co_yield wait;
    ShowBytes(loadable->GetProgressBytesString());
  }
  // Gives every entry at least one yield, even one without a routine, so the loop in Run cannot
  // spin within a frame.
  co_yield Engine::Wait::EndOfFrame();
}

std::shared_ptr<Engine::IRoutine> SceneLoaderBase::LoadResources::Enumerator(
    const std::shared_ptr<ILoadable>& loadable) {
  try {
    return loadable->GetEnumerator();
  } catch (...) {
    LogException(std::current_exception(), "SceneLoader ► Loadable");
    failed_.push_back(loadable);
    return nullptr;
  }
}

SceneLoaderBase::LoadResources::StepResult SceneLoaderBase::LoadResources::StepTop() {
  try {
    return stack_.back()->Step() ? StepResult::Waiting : StepResult::Ended;
  } catch (...) {
    LogException(std::current_exception(), "SceneLoader ► Loadable");
    return StepResult::Failed;
  }
}

void SceneLoaderBase::LoadResources::ReportProgress(const ILoadable& loadable) {
  // The lower bound of 1 prevents a division by zero if the list is emptied meanwhile. For index 2
  // of four entries at half progress, the target is 0.5 + 0.5 / 4 = 0.625.
  const float count = static_cast<float>(std::max<std::size_t>(loaddable_list_.size(), 1));
  const float target = done_percent + loadable.progress() / count;
  load_percent = Utils::MoveTowards(load_percent, target, Engine::Time::UnscaledDeltaTime());
  ChangeLoadProgress(load_percent);
}

void SceneLoaderBase::LoadResources::ShowBytes(const std::string& bytes) {
  const std::string text = bytes.empty() ? std::string() : bytes + loading_message;
  // Unchanged text causes no call, and a wait that showed nothing never hides a message. Position
  // and alignment are set only when the message first appears.
  if (text == service_text) return;
  if (text.empty())
    ServiceMessage::Hide(0);
  else if (service_text.empty())
    ServiceMessage::Show(text, 0).SetPosition(kMessagePosition).SetAlligment(kMessageAlignment);
  else
    ServiceMessage::Show(text, 0);
  service_text = text;
}

}  // namespace TOLM::SceneManagement
