/*
 * Runs one ad type's list of entries, from the first request to the closed ad. Build fills
 * mediationInfos and status in step, so one index names both an entry and its slot, and Enable
 * queues the first pass. UpdateStack walks the entries at or above target_level, creates slots or
 * asks them for ads, then either settles on the interval loop or lowers the level and returns a
 * second later. Load results and OnClosed queue further passes. Show takes the first usable slot
 * in list order and marks it with active_index, which later slot events are checked against.
 */
#include "ads/mediation/AdBaseManager.h"

#include "services/AnalyticsManager.h"

#include <algorithm>

#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/EntryBlocking.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/NetworkWrapper.h"
#include "engine/log/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/RemoteConfig.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/LogException.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"

namespace TOLM::ADS::Core {
namespace {

constexpr float kCheckInterval = 2.0f;

void StopHandle(Engine::RoutineHandle& handle) {
  if (handle) RoutineHandler::Stop(handle);
  handle = {};
}

}  // namespace

// Steps down the list, or up it when fromBelow is set, until an entry reaches targetLevel; those
// below it count as skipped. With levels 3, 1, 2 and a target of 2, the pass visits index 0, skips
// 1 and visits 2. It also ends once inStack reaches callStackSize, which leaves the rest of the
// list uncounted.
bool AdBaseManager::StackInfo::Next(const std::vector<MediationInfo>& infos) {
  const int count = static_cast<int>(infos.size());
  while (inStack < callStackSize) {
    index += fromBelow ? -1 : 1;
    if (index < 0 || index >= count) return false;
    if (infos[index].lvl >= targetLevel) return true;
    ++skipped;
  }
  return false;
}

AdBaseManager::~AdBaseManager() {
  StopTimers();
  // Slots are shared and can outlive this manager. One handed over to a newer manager already
  // points there, so only those that still name this one are cut loose.
  for (auto& slot : status)
    if (slot && slot->manager == this) slot->manager = nullptr;
}

// Mode 2 and modes above 4 take the default of 25 seconds.
float AdBaseManager::IntervalForMode(std::uint8_t mode) {
  switch (mode) {
    case 0:
      return 15;
    case 1:
      return 20;
    case 3:
      return 30;
    case 4:
      return 50;
    default:
      return 25;
  }
}

float AdBaseManager::GetRequestInterval() const {
  return IntervalForMode(MediationManager::Settings().loadingMode);
}

// When set, MarkReady does not end a pass at the first ready ad, and the interval loop keeps
// running and starts a pass on each tick.
bool AdBaseManager::PrepareAll() {
  return MediationManager::forcePrepareAllNetworksMode();
}

std::string AdBaseManager::TypeName() const {
  return std::string(Engine::EnumNames<AdType>::ToString(type));
}

// Indices out of range and entries without a network name are dropped, so order 2, 9, 0 over three
// named providers puts provider 2 at index 0 and provider 0 at index 1. Both levels start at 0, so
// minimum_level ends at 0 or below: entry levels 3 and 1 give a range from 3 down to 0.
void AdBaseManager::Build(std::span<const std::int32_t> order,
                          std::span<const MediationInfo> providers, AdBaseManager* previous) {
  for (const std::int32_t k : order) {
    if (k < 0 || static_cast<std::size_t>(k) >= providers.size()) continue;
    const MediationInfo& info = providers[k];
    if (info.net.empty()) continue;
    const int i = static_cast<int>(mediationInfos.size());
    target_level = std::max(target_level, info.lvl);
    minimum_level = std::min(minimum_level, info.lvl);
    std::shared_ptr<AdAgent> slot;
    if (previous) {
      const int before = previous->IndexOf(info);
      if (before >= 0 && previous->status[before]) {
        slot = previous->status[before];
        slot->SetManager(this, i, info);
        if (before == previous->active_index) active_index = i;
        // The slot's request, if any, is now this manager's.
        for (auto& [net, holder] : previous->requesting)
          if (holder == slot.get()) requesting[net] = slot.get();
      }
    }
    mediationInfos.push_back(info);
    status.push_back(std::move(slot));
  }
  if (previous) previous->StopTimers();
  Log("Init " + std::to_string(mediationInfos.size()) + " providers");
}

int AdBaseManager::IndexOf(const MediationInfo& info) const {
  const auto it = std::find(mediationInfos.begin(), mediationInfos.end(), info);
  return it == mediationInfos.end() ? -1 : static_cast<int>(it - mediationInfos.begin());
}

void AdBaseManager::Enable() {
  if (enabled) return;
  if (mediationInfos.empty()) {
    Log("Unsuccessful attempt to activate since providers list empty.");
    return;
  }
  enabled = true;
  Log("Will enabled");
  UpdateStackNextFrame();
}

void AdBaseManager::Disable(const std::string& why) {
  if (!enabled) return;
  Log("Will disabled. " + why);
  for (std::size_t i = 0; i < status.size(); ++i) SafeDisposeAd(static_cast<int>(i));
  // A pass may be running below this call; the new version makes it stop at its next check. The
  // count wraps from 999 to 0, as only a difference matters.
  update_stack_version = (update_stack_version + 1) % 1000;
  StopHandlerIntervals();
  enabled = false;
}

void AdBaseManager::StopTimers() {
  StopHandlerIntervals();
  StopHandle(wait_network_reachable);
}

// Waiting a frame keeps an event reported during a pass from starting another pass inside it, and
// the weak reference does not keep the manager alive for it.
void AdBaseManager::UpdateStackNextFrame() {
  NextFrameCall::Add([self = weak_from_this()] {
    if (auto manager = self.lock()) manager->UpdateStack();
  });
}

// The handle must be a member of this manager: the callback writes to it by reference, which is
// valid only because the lock succeeded first.
void AdBaseManager::UpdateStackAfter(float seconds, Engine::RoutineHandle& into) {
  StopHandle(into);
  into = DelayedCallHandler::Invoke(
      this,
      [self = weak_from_this(), &into] {
        if (auto manager = self.lock()) {
          // Cleared before the pass, as StartHandlerIntervals takes a set handle to mean that the
          // loop is running.
          into = {};
          manager->UpdateStack();
        }
      },
      seconds, true, true);
}

bool AdBaseManager::AnyReady() {
  for (std::size_t i = 0; i < status.size(); ++i)
    if (IsReady(static_cast<int>(i))) return true;
  return false;
}

void AdBaseManager::UpdateStack() {
  if (mediationInfos.empty() || !enabled) return;
  // A full-screen ad on show blocks passes until OnClosed clears active_index; a banner goes on
  // loading while shown.
  if (type != AdType::Small && active_index >= 0) {
    Log("Update stack are skipped. Already shown right now.");
    return;
  }
  StopHandle(wait_network_reachable);
  if (!Engine::Network::IsReachable()) {
    UpdateStackAfter(1.0f, wait_network_reachable);
    return;
  }
  const int v = (update_stack_version + 1) % 1000;
  update_stack_version = v;
  StackInfo stack = UpdateStackInfo(false, v);
  // A call into a provider during the pass may lead to Disable or another UpdateStack. The newer
  // result then stands and this one is dropped.
  if (update_stack_version != v) return;
  const auto mode = MediationManager::Settings().loadingMode;
  // At the lowest level with no ad ready, a second pass from the end of the list takes up at most
  // one entry there. Its counts are not used below.
  if (target_level == minimum_level && mode <= 1 && !AnyReady()) {
    UpdateStackInfo(true, v);
    if (update_stack_version != v) return;
  }
  const int usable = static_cast<int>(mediationInfos.size()) - stack.skipped;
  const int cap = std::min<int>(stack.callStackSize, usable);
  Log("Update Stack status. Is filled: " + std::to_string(stack.inStack) + "/" +
      std::to_string(cap));
  // The level holds while its open requests fill cap. Five entries with four skipped leave one
  // usable, so with callStackSize 1 a single loading entry is enough to stay. With nothing usable
  // cap is 0, and with an ad ready readyOne is set; both lead on to the next lower level until
  // minimum_level is met.
  if (minimum_level >= target_level || (!stack.readyOne && cap > 0 && stack.inStack >= cap)) {
    if (NeedsMoreUpdates(stack))
      StartHandlerIntervals();
    else
      TryStopHandlerIntervals();
    return;
  }
  --target_level;
  StopHandlerIntervals();
  Log("After Update: Target level has been reduced to " + std::to_string(target_level));
  // The one-off call shares the loop's handle, so stopping the loop cancels it too, and the loop
  // cannot start while it is pending.
  UpdateStackAfter(1.0f, check_intervals_loop);
}

bool AdBaseManager::NeedsMoreUpdates(const StackInfo& stack) const {
  return PrepareAll() || stack.isWaiting || stack.inStack < stack.callStackSize;
}

AdBaseManager::StackInfo AdBaseManager::UpdateStackInfo(bool from_below, int version) {
  StackInfo stack;
  stack.fromBelow = from_below;
  // One request at a time while lower levels remain, in modes above 2 and from below;
  // call_count_in_stack applies only once target_level is down to minimum_level.
  stack.callStackSize =
      (from_below || minimum_level < target_level || MediationManager::Settings().loadingMode > 2)
          ? 1
          : call_count_in_stack;
  stack.index = from_below ? static_cast<int>(mediationInfos.size()) : -1;
  stack.targetLevel = target_level;
  while (stack.Next(mediationInfos)) {
    if (update_stack_version != version) break;
    VisitEntry(stack);
  }
  return stack;
}

void AdBaseManager::VisitEntry(StackInfo& stack) {
  const int i = stack.index;
  const std::shared_ptr<AdAgent>& slot = status[i];
  // Pending marks a placeholder for a network that failed to start. It is looked at again whenever
  // a pass reaches it, and CreateSlot replaces it once the network is Idle.
  if (slot && slot->currStatus != AdStatus::Pending) {
    UpdateStatus(stack);
    return;
  }
  Mediation::NetworkWrapper* network = MediationManager::FindProvider(mediationInfos[i].net);
  if (!network) {
    ++stack.skipped;
    return;
  }
  switch (network->state) {
    case AdStatus::Idle:
      CreateSlot(stack, *network);
      return;
    case AdStatus::Pending:
    case AdStatus::Loading: {
      network->SubscribeOnInit(shared_from_this());
      // Init may answer at once; the answer reaches the managers at the next frame.
      if (network->state == AdStatus::Pending) network->Init();
      stack.isWaiting = true;
      ++stack.inStack;
      requesting.try_emplace(mediationInfos[i].net, nullptr);
      return;
    }
    case AdStatus::Timeout:
    case AdStatus::InitFailed:
      if (slot)
        slot->message = network->error_message;
      else
        FailSlot(i, AdStatus::Pending, network->error_message);
      ++stack.skipped;
      return;
    default:
      ++stack.skipped;
  }
}

// Replaces whatever the slot held and keeps the reason in it. InitFailed and NotSupportedType
// slots are not built again by later passes, since VisitEntry goes back to the network only for an
// empty or Pending slot.
void AdBaseManager::FailSlot(int index, AdStatus state, const std::string& why) {
  auto invalid = std::make_shared<Mediation::AdAgentInvalid>(state, why);
  invalid->SetManager(this, index, mediationInfos[index]);
  status[index] = std::move(invalid);
}

void AdBaseManager::CreateSlot(StackInfo& stack, Mediation::NetworkWrapper& network) {
  const int i = stack.index;
  const MediationInfo& info = mediationInfos[i];
  if (MediationManager::IsEntryDisabled(info)) {
    FailSlot(i, AdStatus::InitFailed, "malformed settings");
    ++stack.skipped;
    return;
  }
  if (Mediation::IsBlocked(info)) {
    FailSlot(i, AdStatus::InitFailed, "in black list Remote Setting");
    Log("in black list Remote Setting", i);
    return;
  }
  std::shared_ptr<AdAgent> slot;
  std::string why;
  try {
    switch (type) {
      case AdType::Small:
        slot = network.provider->InitBanner(info);
        break;
      case AdType::Interstitial:
        slot = network.provider->InitInterstitial(info);
        break;
      case AdType::Rewarded:
        slot = network.provider->InitRewarded(info);
        break;
      default:
        why = "Not supported type " + TypeName();
    }
  } catch (...) {
    why = Failure(std::current_exception(), i);
  }
  if (!slot) {
    FailSlot(i, AdStatus::NotSupportedType, why);
    Log(info.identifier() + " Set listener failed. " + why, i);
    ++stack.skipped;
    return;
  }
  slot->currStatus = AdStatus::FirstStart;
  slot->message.clear();
  slot->SetManager(this, i, info);
  status[i] = std::move(slot);
  UpdateStatus(stack);
}

// Filling inStack makes Next end the pass: at callStackSize 2, a ready first entry leaves the
// second unasked.
void AdBaseManager::MarkReady(StackInfo& stack) const {
  if (!PrepareAll()) stack.inStack = stack.callStackSize;
  stack.readyOne = true;
}

void AdBaseManager::RequestInStack(AdAgent& slot, StackInfo& stack) {
  if (slot.TryRequestAd()) {
    stack.isWaiting = true;
    ++stack.inStack;
  } else {
    ++stack.skipped;
  }
}

void AdBaseManager::UpdateStatus(StackInfo& stack) {
  const int i = stack.index;
  // A copy rather than a reference, since a call into the slot may replace status[i] while the
  // catch block still writes to this one.
  const std::shared_ptr<AdAgent> slot = status[i];
  if (!slot) {
    ++stack.skipped;
    return;
  }
  try {
    switch (slot->currStatus) {
      case AdStatus::Idle:
      case AdStatus::FirstStart:
        if (slot->IsAdCached()) {
          MarkReady(stack);
          if (slot->currStatus == AdStatus::FirstStart) slot->OnAdLoaded();
        } else {
          RequestInStack(*slot, stack);
        }
        break;
      case AdStatus::Loading:
        stack.isWaiting = true;
        ++stack.inStack;
        break;
      case AdStatus::Cached:
        MarkReady(stack);
        break;
      default:
        ++stack.skipped;
    }
  } catch (...) {
    slot->message = Failure(std::current_exception(), i);
    slot->SetErrorState(AdAgent::kErrorDelay);
    ++stack.skipped;
  }
}

void AdBaseManager::StartHandlerIntervals() {
  if (check_intervals_loop) return;
  check_intervals_loop = DelayedCallHandler::InvokeRepeating(
      this,
      [self = weak_from_this()] {
        if (auto manager = self.lock()) manager->HandleIntervals();
      },
      kCheckInterval, true, true);
}

void AdBaseManager::StopHandlerIntervals() {
  StopHandle(check_intervals_loop);
}

// The loop is what calls CheckState, so it has to stay for as long as a slot is waiting.
void AdBaseManager::TryStopHandlerIntervals() {
  if (PrepareAll()) return;
  for (const auto& slot : status)
    if (slot && slot->IsWaitingOperation()) return;
  StopHandlerIntervals();
}

void AdBaseManager::HandleIntervals() {
  const double now = MediationManager::Now();
  bool waiting = false, changed = false;
  for (const auto& slot : status) {
    if (!slot || !slot->IsWaitingOperation()) continue;
    waiting = true;
    // This does not short-circuit: every waiting slot has to be checked, even after one has
    // changed.
    changed |= slot->CheckState(now);
  }
  if (!PrepareAll()) {
    if (!waiting) {
      StopHandlerIntervals();
      return;
    }
    if (!changed) return;
  }
  UpdateStack();
}

bool AdBaseManager::IsReady() {
  if (!enabled) {
    Log("You try get load state " + TypeName() + " but manager is disabled!");
    return false;
  }
  return AnyReady();
}

bool AdBaseManager::IsReady(int index) {
  const auto& slot = status[index];
  if (!slot || slot->currStatus != AdStatus::Idle) return false;
  try {
    return slot->IsAdCached();
  } catch (...) {
    Failure(std::current_exception(), index);
    return false;
  }
}

// Tries the slots in list order and stays with the first whose TryShowAd does not throw. One that
// throws is disposed and put in the error state before the next is tried. An empty network name
// accepts any entry.
bool AdBaseManager::Show(const std::string& network) {
  if (!enabled) {
    Log("You try show " + TypeName() + " but manager is disabled!");
    return false;
  }
  if (!Engine::Network::IsReachable() &&
      !Engine::RemoteConfig::Current().GetBool("allow_ad_no_net", false)) {
    Log("Show Failed. Network not reachable");
    return false;
  }
  for (std::size_t k = 0; k < status.size(); ++k) {
    const int i = static_cast<int>(k);
    const std::shared_ptr<AdAgent> slot = status[k];
    if (!slot || slot->currStatus != AdStatus::Idle) continue;
    if (!network.empty() && mediationInfos[k].net != network) continue;
    if (!slot->CheckValidCache()) continue;
    const int r = slot->GetLastResponseTime();
    Log("Try Show. Response seconds: " + std::to_string(r), i);
    AnalyticsLog("TryShow", i, r);
    // Set before the call, because OnShown and the other show events ignore an agent whose index
    // is not active_index.
    active_index = i;
    try {
      slot->TryShowAd();
      return true;
    } catch (...) {
      const std::string why = Failure(std::current_exception(), i);
      SafeDisposeAd(i);
      slot->message = "Show failed:" + why;
      slot->SetErrorState(AdAgent::kErrorDelay);
      StartHandlerIntervals();
    }
  }
  active_index = -1;
  Log("Show " + network + " Failed. No Fill");
  if (!network.empty()) AnalyticsLog("ShowFailed", -1, -1);
  return false;
}

void AdBaseManager::BeforeRequest(int index) {
  SafeDisposeAd(index);
  Log("Request", index);
}

void AdBaseManager::SafeDisposeAd(int index) {
  const auto& slot = status[index];
  if (!slot) return;
  Log("Dispose", index);
  try {
    slot->Dispose();
  } catch (...) {
    Failure(std::current_exception(), index);
  }
}

void AdBaseManager::OnLoaded(AdAgent& agent) {
  Log("Loaded. Response seconds: " + std::to_string(agent.GetLastResponseTime()), agent.index);
  if (minimum_level < target_level) {
    // With target 3, an ad loaded at level 3 lowers the target to 2; one loaded at level 5 gives
    // min(3, 4) and leaves it at 3.
    target_level = std::min(target_level, mediationInfos[agent.index].lvl - 1);
    Log("After loaded: Target level has been reduced to " + std::to_string(target_level));
    UpdateStackNextFrame();
  }
}

void AdBaseManager::OnFailedToLoad(AdAgent& agent) {
  Log("Failed to Load: " + agent.message, agent.index);
  UpdateStackNextFrame();
}

void AdBaseManager::OnShown(AdAgent& agent) {
  if (agent.index != active_index) return;
  Log("Shown", agent.index);
  AnalyticsLog("Shown", agent.index, -1);
}

void AdBaseManager::OnClick(AdAgent& agent) {
  if (agent.index != active_index) return;
  Log("Click", agent.index);
  AnalyticsLog("Click", agent.index, -1);
}

void AdBaseManager::OnCompleted(AdAgent& agent) {
  if (agent.index != active_index) return;
  Log("Completed", agent.index);
  AnalyticsLog("Reward", agent.index, -1);
}

void AdBaseManager::OnClosed(AdAgent& agent) {
  if (agent.index != active_index) return;
  Log("Closed", agent.index);
  AnalyticsLog("Closed", agent.index, -1);
  active_index = -1;
  UpdateStackNextFrame();
}

void AdBaseManager::AnalyticsLog(const std::string& action, int index, int response_seconds) const {
  AnalyticsFields fields{{"ad", TypeName()}, {"action", action}};
  if (index >= 0 && index < static_cast<int>(mediationInfos.size()))
    fields.push_back({"adapter", mediationInfos[static_cast<std::size_t>(index)].identifier()});
  if (response_seconds >= 0 &&
      Engine::RemoteConfig::Current().GetBool("analytics_response_info", false))
    fields.push_back({"response", std::int32_t{response_seconds}});
  AnalyticsManager::Log("TOLM_AdEvent", fields);
}

namespace {

// The tab parts the type from the text. An index out of range, such as the default -1, just drops
// the bracketed name.
std::string Prefixed(const std::vector<MediationInfo>& infos, const std::string& type,
                     const std::string& line, int index) {
  std::string prefix;
  if (index >= 0 && index < static_cast<int>(infos.size()))
    prefix = "[" + infos[index].identifier() + "] ";
  return std::string(MediationManager::kTag) + type + "\t" + prefix + line;
}

}  // namespace

void AdBaseManager::Log(const std::string& line, int index) const {
  if (MediationManager::Settings().debugMode)
    Engine::Log::Info(Prefixed(mediationInfos, TypeName(), line, index));
}

void AdBaseManager::Warning(const std::string& line, int index) const {
  Engine::Log::Warning(Prefixed(mediationInfos, TypeName(), line, index));
}

// The pointer must not be null, as std::rethrow_exception requires; callers pass
// std::current_exception() from inside a catch. Rethrowing recovers the type, so what() can be
// returned for use as the slot's message.
std::string AdBaseManager::Failure(std::exception_ptr failure, int index) const {
  std::string prefix;
  if (index >= 0 && index < static_cast<int>(mediationInfos.size()))
    prefix = "[" + mediationInfos[index].identifier() + "] ";
  prefix = std::string(MediationManager::kTag) + TypeName() + " " + prefix;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    LogException(e, prefix);
    return e.what();
  } catch (...) {
    LogException(failure, prefix);
    return "unknown failure";
  }
}

}  // namespace TOLM::ADS::Core
