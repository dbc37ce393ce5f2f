#pragma once
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "ads/AdType.h"
#include "ads/MediationInfo.h"
#include "ads/mediation/AdAgent.h"
#include "engine/routine/RoutineScheduler.h"

namespace TOLM::ADS::Mediation {
class NetworkWrapper;
}

namespace TOLM::ADS::Core {

using Mediation::AdAgent;
using Mediation::AdStatus;
using Mediation::MediationInfo;

// One ad type's waterfall: which entries request and when (levels, a small stack of parallel
// requests, time-outs and retries), which ready entry is shown, and what analytics hear of it.
// Held by the mediation through shared ownership; delayed work holds it weakly.
class AdBaseManager : public std::enable_shared_from_this<AdBaseManager> {
 public:
  // One pass over the waterfall.
  struct StackInfo {
    bool isWaiting = false;
    bool fromBelow = false;
    bool readyOne = false;
    std::uint8_t inStack = 0;
    std::uint8_t skipped = 0;
    std::uint8_t callStackSize = 0;
    int index = -1;
    int targetLevel = 0;
    // Moves to the next entry of the pass; false when the pass is over.
    bool Next(const std::vector<MediationInfo>& infos);
  };

  virtual ~AdBaseManager();
  AdBaseManager(const AdBaseManager&) = delete;
  AdBaseManager& operator=(const AdBaseManager&) = delete;

  // Seconds between requests of one slot, from the loading mode.
  static float IntervalForMode(std::uint8_t mode);

  int IndexOf(const MediationInfo& info) const;
  bool IsEnabled() const { return enabled; }
  void Enable();
  virtual void Disable(const std::string& why);
  void UpdateStack();
  bool IsReady();
  virtual bool IsReady(int index);
  virtual bool Show(const std::string& network);
  virtual bool Show() { return Show(std::string()); }
  virtual bool Hide() { return false; }
  virtual AdPosition GetPosition() const { return AdPosition::Undefined; }
  virtual AdSize GetSize() const { return {}; }
  virtual float GetRequestInterval() const;
  virtual void BeforeRequest(int index);

  // Slot events, main thread.
  virtual void OnLoaded(AdAgent& agent);
  virtual void OnFailedToLoad(AdAgent& agent);
  virtual void OnCompleted(AdAgent& agent);
  virtual void OnShown(AdAgent& agent);
  virtual void OnClosed(AdAgent& agent);
  virtual void OnClick(AdAgent& agent);

  void Log(const std::string& line, int index = -1) const;
  void Warning(const std::string& line, int index = -1) const;
  // Logs a caught failure under the entry's name; its message.
  std::string Failure(std::exception_ptr failure, int index) const;
  void SafeDisposeAd(int index);
  void AnalyticsLog(const std::string& action, int index, int response_seconds) const;
  // Stops every timer; a manager left behind by new settings does no more work.
  void StopTimers();

  std::span<const std::shared_ptr<AdAgent>> Slots() const { return status; }
  std::span<const MediationInfo> Entries() const { return mediationInfos; }

  const AdType type;
  std::vector<MediationInfo> mediationInfos;
  std::vector<std::shared_ptr<AdAgent>> status;
  // Networks with a single-mode request in flight (the slot), or awaited initialisation (none).
  std::map<std::string, AdAgent*, std::less<>> requesting;
  std::uint8_t call_count_in_stack = 2;
  int active_index = -1;
  int update_stack_version = 0;
  int target_level = 0;
  int minimum_level = 0;
  bool enabled = false;

 protected:
  explicit AdBaseManager(AdType served) : type(served) {}
  // Builds the waterfall from `order` (indices into `providers`), taking over the slots of
  // entries that `previous` already had.
  void Build(std::span<const std::int32_t> order, std::span<const MediationInfo> providers,
             AdBaseManager* previous);
  virtual void UpdateStatus(StackInfo& stack);
  void MarkReady(StackInfo& stack) const;
  void RequestInStack(AdAgent& slot, StackInfo& stack);
  void FailSlot(int index, AdStatus state, const std::string& why);
  void StartHandlerIntervals();
  void TryStopHandlerIntervals();
  void StopHandlerIntervals();
  void UpdateStackNextFrame();
  void UpdateStackAfter(float seconds, Engine::RoutineHandle& into);
  std::string TypeName() const;
  static bool PrepareAll();

  Engine::RoutineHandle check_intervals_loop;
  Engine::RoutineHandle wait_network_reachable;

 private:
  StackInfo UpdateStackInfo(bool from_below, int version);
  void VisitEntry(StackInfo& stack);
  void CreateSlot(StackInfo& stack, Mediation::NetworkWrapper& network);
  bool NeedsMoreUpdates(const StackInfo& stack) const;
  void HandleIntervals();
  bool AnyReady();
};

}  // namespace TOLM::ADS::Core
