/*
 * Runs one network's start-up as a small state machine: Pending, then Loading, then Idle,
 * InitFailed or Timeout. Init calls the provider and arms a timer; the provider's answer, an
 * exception or the timer sets the state, after which the subscribed type managers run their pass
 * again. Answers and exceptions reach them through a next-frame call, the time-out directly. The
 * deferred calls hold weak pointers, so a wrapper destroyed in the meantime is skipped.
 */
#include "ads/mediation/NetworkWrapper.h"

#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/MediationManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/LogException.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::ADS::Mediation {
namespace {

std::string Tag() {
  return std::string(Core::MediationManager::kTag);
}

}  // namespace

NetworkWrapper::NetworkWrapper(std::shared_ptr<IAdProvider> network_provider, MediationInfo first)
    : provider(std::move(network_provider)), info(std::move(first)) {}

NetworkWrapper::NetworkWrapper(MediationInfo first, std::string why)
    : info(std::move(first)), state(AdStatus::InitFailed), error_message(std::move(why)) {}

std::string NetworkWrapper::GetName() const {
  return provider ? "[" + info.net + "] " : std::string();
}

void NetworkWrapper::Log(const std::string& message) {
  if (Core::MediationManager::Settings().debugMode)
    Engine::Log::Info(Tag() + "Internal\t" + GetName() + message);
}

void NetworkWrapper::Warning(const std::string& message) {
  Engine::Log::Warning(Tag() + "Internal\t" + GetName() + message);
}

void NetworkWrapper::SubscribeOnInit(const std::shared_ptr<Core::AdBaseManager>& manager) {
  // A manager already waiting is not added again, so one result gives it one pass. The list holds
  // weak pointers and keeps no manager alive.
  for (const auto& waiting : call_on_init)
    if (waiting.lock() == manager) return;
  call_on_init.push_back(manager);
}

void NetworkWrapper::Init() {
  // Several managers may ask for the same network: the first call moves it out of Pending and
  // later ones return here, as does a wrapper without a provider.
  if (state != AdStatus::Pending || !provider) return;
  // Set before InitMain, since a provider may answer inside that call and this line would
  // otherwise overwrite its result.
  state = AdStatus::Loading;
  Log("Try init\t" + GetName());
  try {
    provider->InitMain(*this);
  } catch (const std::exception& e) {
    LogException(e, Tag() + "Try init\t" + GetName());
    state = AdStatus::InitFailed;
    error_message = e.what();
    CallManagersNextFrame(false);
    return;
  } catch (...) {
    LogException(std::current_exception(), Tag() + "Try init\t" + GetName());
    state = AdStatus::InitFailed;
    error_message = "unknown failure";
    CallManagersNextFrame(false);
    return;
  }
  // A synchronous answer has already moved the state on, so no timer is needed.
  if (state != AdStatus::Loading) return;
  DelayedCallHandler::Invoke(
      this,
      [self = weak_from_this()] {
        if (auto wrapper = self.lock()) wrapper->InitCancelByTime();
      },
      init_time_cancel, true, true);
}

void NetworkWrapper::OnInitialized(bool success, const std::string& message) {
  // A provider may answer on its own thread: the answer is handled on the main thread, and a
  // synchronous answer inside InitMain is still seen by Init.
  if (Engine::Runtime::IsMainThread()) {
    HandleInitialized(success, message);
    return;
  }
  NextFrameCall::Add([self = weak_from_this(), success, message] {
    if (auto wrapper = self.lock()) wrapper->HandleInitialized(success, message);
  });
}

void NetworkWrapper::HandleInitialized(bool success, const std::string& message) {
  if (success) {
    // The old state is not checked: a success that comes after the time-out still makes the
    // network Idle, and the managers still hear of it because a time-out or failure leaves them
    // subscribed.
    state = AdStatus::Idle;
    Log("Initialization\t" + GetName() + "successed " + message);
    CallManagersNextFrame(true);
    return;
  }
  error_message = message;
  state = AdStatus::InitFailed;
  Engine::Log::Error(Tag() + "Initialization\t" + GetName() + "failed: " + message);
  CallManagersNextFrame(false);
}

void NetworkWrapper::InitCancelByTime() {
  // Nothing here cancels the timer when an answer comes, so a late firing must find the state
  // changed and do nothing.
  if (state != AdStatus::Loading) return;
  state = AdStatus::Timeout;
  error_message = "canceld by time out";
  Engine::Log::Error(Tag() + "Initialization\t" + GetName() + "canceld by time out");
  CallManagersOnInit();
}

void NetworkWrapper::CallManagersNextFrame(bool clear) {
  NextFrameCall::Add([self = weak_from_this(), clear] {
    if (auto wrapper = self.lock()) {
      if (clear)
        wrapper->CallManagersOnInitAndClear();
      else
        wrapper->CallManagersOnInit();
    }
  });
}

void NetworkWrapper::CallManagersOnInit() {
  // A pass may subscribe again; walk a copy.
  const auto waiting = call_on_init;
  for (const auto& weak : waiting) {
    const auto manager = weak.lock();
    if (!manager) continue;
    const auto it = manager->requesting.find(info.net);
    // A null value under this network's name is removed so that UpdateStack starts without it; a
    // non-null one stays.
    if (it != manager->requesting.end() && it->second == nullptr) manager->requesting.erase(it);
    manager->UpdateStack();
  }
}

void NetworkWrapper::CallManagersOnInitAndClear() {
  CallManagersOnInit();
  // This also drops subscriptions made during the passes just run.
  call_on_init.clear();
}

}  // namespace TOLM::ADS::Mediation
