#pragma once
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/AgentObject.h"

namespace TOLM {

// Calls run at the next frame on the main thread. The only entry that other threads may use:
// posting takes one re-entrant lock and never creates objects off the main thread.
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  using Call = Engine::Delegate<void()>;

  static void Add(Call call);
  // Queues the call unless an equal one is queued already.
  static void AddOneTimeCall(Call call);
  static bool Contains(const Call& call);
  // Saves the prefs store at the next frame, once however often it is asked for in a frame.
  static void SavePrefs();

  void Update() override;
  // Calls still queued belong to the run that posted them.
  static void EndRun();

 protected:
  void OnAgentDestroy() override;

 private:
  static void EnsureAgent();
  static bool RefuseEmpty(const Call& call);

  static std::recursive_mutex lock_;
  static std::vector<Call> queue_;
  static std::vector<Call> buffer_;
  static std::atomic<bool> pending_;
};

// The same queue under the name other code knows it by.
class MainThreadDispatcher : public NextFrameCall {
 public:
  static void Enqueue(Call call) { Add(std::move(call)); }
};

}  // namespace TOLM
