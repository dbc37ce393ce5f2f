/*
 * Collects calls from any thread and runs them in the agent's next Update. Posting pushes to
 * queue_ under the lock and raises pending_; Update moves the batch to buffer_ and runs it with
 * the lock released. Calls posted by a running call therefore wait for the following Update, and
 * other threads can post while the batch runs.
 */
#include "foundation/NextFrameCall.h"

#include "engine/content/PrefsStore.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "foundation/LogException.h"

namespace TOLM {

// Recursive because AddOneTimeCall holds it while Contains takes it again.
std::recursive_mutex NextFrameCall::lock_;
std::vector<NextFrameCall::Call> NextFrameCall::queue_ = [] {
  std::vector<Call> v;
  v.reserve(8);
  return v;
}();
// Used by Update alone, so it needs no lock.
std::vector<NextFrameCall::Call> NextFrameCall::buffer_ = [] {
  std::vector<Call> v;
  v.reserve(8);
  return v;
}();
// Tells whether queue_ has entries, so that idle frames skip the lock; it is changed only with the
// lock held.
std::atomic<bool> NextFrameCall::pending_{false};
const Engine::RunState::Registration kRunState{Engine::RunLayer::Foundation, "NextFrameCall",
                                               &NextFrameCall::EndRun};

namespace {

void SavePrefsStore() {
  Engine::PrefsStore::Save();
}

}  // namespace

void NextFrameCall::EnsureAgent() {
  // Only the main thread makes objects; elsewhere the call waits for the agent that start-up made.
  if (!Engine::Runtime::IsMainThread()) return;
  try {
    CheckAgent();
  } catch (const std::exception& e) {
    LogException(e, "NextFrameCall");
  }
}

// True (and logged) when there is nothing to call.
bool NextFrameCall::RefuseEmpty(const Call& call) {
  if (call) return false;
  Engine::Log::Error("NextFrameCall Add empty Action");
  return true;
}

void NextFrameCall::Add(Call call) {
  if (RefuseEmpty(call)) return;
  {
    std::lock_guard guard(lock_);
    queue_.push_back(std::move(call));
    pending_.store(true, std::memory_order_release);
  }
  EnsureAgent();
}

void NextFrameCall::AddOneTimeCall(Call call) {
  if (RefuseEmpty(call)) return;
  {
    std::lock_guard guard(lock_);
    // Test and push share one lock, so two threads cannot both find the call absent. A call
    // already moved to buffer_ does not count, so a running call may queue itself again.
    if (Contains(call)) return;
    queue_.push_back(std::move(call));
    pending_.store(true, std::memory_order_release);
  }
  EnsureAgent();
}

bool NextFrameCall::Contains(const Call& call) {
  std::lock_guard guard(lock_);
  for (const Call& queued : queue_)
    if (queued == call) return true;
  return false;
}

void NextFrameCall::SavePrefs() {
  AddOneTimeCall(Call(&SavePrefsStore));
}

void NextFrameCall::Update() {
  if (agent != this || !pending_.load(std::memory_order_acquire)) return;
  {
    std::lock_guard guard(lock_);
    if (queue_.empty()) return;
    for (Call& call : queue_) buffer_.push_back(std::move(call));
    queue_.clear();
    pending_.store(false, std::memory_order_release);
  }
  for (const Call& call : buffer_) {
    // One try per call, so a failing call does not stop those behind it.
    try {
      call();
    } catch (const std::exception& e) {
      LogException(e, "NextFramecall");
    } catch (...) {
      LogException(std::current_exception(), "NextFramecall");
    }
  }
  buffer_.clear();
}

void NextFrameCall::OnAgentDestroy() {
  EndRun();
}

void NextFrameCall::EndRun() {
  // buffer_ is left alone: if a running call ends the run, clearing it would destroy the elements
  // Update is looping over.
  std::lock_guard guard(lock_);
  queue_.clear();
  pending_.store(false, std::memory_order_release);
}

}  // namespace TOLM
