/*
 * Runs one ad slot as a small state machine around currStatus and its deadline, status_time_stamp.
 * TryRequestAd moves the slot to Loading, provider reports come back through Post to the Handle...
 * methods, and CheckState moves it on when a deadline passes. TryShowAd opens a show and a close
 * or failure ends it, with showing_ deciding which reports still count. In the two single modes,
 * slots of one network in the same manager share its requesting map, which lets one of them hold
 * the network at a time.
 */
#include "ads/mediation/AdAgent.h"

#include <limits>

#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/MediationManager.h"
#include "engine/content/PrefsStore.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::ADS::Mediation {
namespace {

constexpr double kNever = std::numeric_limits<float>::max();

}  // namespace

Core::AdType AdAgent::GetAdType() const {
  return manager ? manager->type : Core::AdType::None;
}

std::string AdAgent::GetLoadingMode() const {
  if (!manager) return "Uncnow";
  return std::string(Engine::EnumNames<LoadingNetMode>::ToString(entry.load_mode));
}

bool AdAgent::IsVisible() const {
  return manager && manager->active_index == index;
}

void AdAgent::SetManager(Core::AdBaseManager* owner, int position, const MediationInfo& info) {
  manager = owner;
  index = position;
  entry = info;
  if (owner) request_interval = owner->GetRequestInterval();
}

void AdAgent::SetStatus(AdStatus status, double time_stamp) {
  currStatus = status;
  status_time_stamp = time_stamp;
}

// weak_from_this is empty unless a shared_ptr owns the slot, so reports on a slot not held that
// way are dropped, as are those that outlive it.
template <class Handler>
void AdAgent::Post(Handler handler) {
  // Only the weak reference crosses threads; the slot is looked at on the main thread.
  NextFrameCall::Add([self = weak_from_this(), handler]() mutable {
    if (auto slot = self.lock()) handler(*slot);
  });
}

void AdAgent::OnAdLoaded() {
  Post([](AdAgent& slot) { slot.HandleLoaded(); });
}
void AdAgent::OnAdFailedToLoad(std::string error, float delay) {
  Post([error = std::move(error), delay](AdAgent& slot) { slot.HandleFailed(error, delay); });
}
void AdAgent::OnAdReadyChanged(bool ready, std::string error, float delay) {
  if (ready)
    OnAdLoaded();
  else
    OnAdFailedToLoad(std::move(error), delay);
}
void AdAgent::OnAdShown() {
  Post([](AdAgent& slot) { slot.HandleShown(); });
}
void AdAgent::OnAdClicked() {
  Post([](AdAgent& slot) { slot.HandleClicked(); });
}
void AdAgent::OnAdCompleted() {
  Post([](AdAgent& slot) { slot.HandleCompleted(); });
}
void AdAgent::OnAdClosed() {
  Post([](AdAgent& slot) { slot.HandleClosedFirst(); });
}

// Erases the claim only if it is this slot's own, so calling it never frees a network that another
// slot holds.
void AdAgent::ReleaseRequesting() {
  if (!manager || !IsSingleMode()) return;
  auto it = manager->requesting.find(entry.net);
  if (it != manager->requesting.end() && it->second == this) manager->requesting.erase(it);
}

bool AdAgent::TryRequestAd() {
  if (!manager) return false;
  if (IsSingleMode()) {
    auto it = manager->requesting.find(entry.net);
    if (it != manager->requesting.end() && it->second != this) {
      message = "Another is already processed";
      return false;
    }
  }
  manager->BeforeRequest(index);
  ad_ready = false;
  message = RequestAd();
  const double now = Core::MediationManager::Now();
  if (message.empty()) {
    last_request_time_stamp = now;
    // With the default interval of 25 the answer is due by now + 6.25. A provider that answers
    // from inside RequestAd is still handled after this line, because its report is only queued.
    SetStatus(AdStatus::Loading, now + request_interval * 0.25);
    if (IsSingleMode()) manager->requesting[entry.net] = this;
    return true;
  }
  Log("Load canceled with error: " + message);
  SetStatus(AdStatus::Idle, kNoTime);
  ReleaseRequesting();
  return false;
}

// Advances one step per call: a Loading slot past its deadline becomes Timeout for a full
// interval, still holding its network so a late answer can be used, and other expired states
// return to Idle. Idle slots carry kNoTime and toggled-off ones kNever, so neither expires.
bool AdAgent::CheckState(double now) {
  if (currStatus == AdStatus::Pending || currStatus == AdStatus::InitFailed) return false;
  if (status_time_stamp <= -0.1 || now <= status_time_stamp) return false;
  if (currStatus == AdStatus::Loading) {
    message = "Request timeout";
    SetStatus(AdStatus::Timeout, now + request_interval);
  } else {
    ReleaseRequesting();
    message.clear();
    SetStatus(AdStatus::Idle, kNoTime);
  }
  return true;
}

void AdAgent::SetErrorState(float delay) {
  if (currStatus == AdStatus::Pending) return;
  if (delay < -0.1f) delay = request_interval;
  SetStatus(AdStatus::Error, Core::MediationManager::Now() + delay);
  last_request_time_stamp = 0;
  ReleaseRequesting();
}

bool AdAgent::IsWaitingOperation() const {
  return currStatus != AdStatus::Skiped && currStatus != AdStatus::InitFailed &&
         currStatus != AdStatus::NotSupportedType && status_time_stamp > -0.1;
}

// The failure is queued, so the status is unchanged on return; HandleFailed later puts the Idle
// slot in Error for 10.
bool AdAgent::CheckValidCache() {
  if (IsAdReady()) return true;
  OnAdFailedToLoad("Invalid cache", 10);
  return false;
}

void AdAgent::TryShowAd() {
  const std::string type(Engine::EnumNames<Core::AdType>::ToString(GetAdType()));
  Engine::PrefsStore::SetString(std::string(Core::MediationManager::kLastInfoPrefs) + type,
                                GetIdentifier());
  Engine::PrefsStore::Save();
  Core::MediationManager::NoteShown(GetAdType(), GetIdentifier());
  // Without the reset of completed_ the reward of a second show would be dropped by
  // HandleCompleted.
  showing_ = true;
  completed_ = false;
  ShowAd();
}

int AdAgent::GetLastResponseTime() const {
  return static_cast<int>(-last_request_time_stamp);
}

void AdAgent::HandleLoaded() {
  // An answer to no request (a duplicate, or one after the slot was reset) is not a new ad.
  if (currStatus != AdStatus::Loading && currStatus != AdStatus::Timeout) return;
  SetCached();
  message.clear();
  const double now = Core::MediationManager::Now();
  if (last_request_time_stamp > 0) {
    // From here the field holds the response time negated: a request at 100 answered at 128 leaves
    // -28, and an interval of 25 grows to 28, so the next load gets 7 before it times out.
    last_request_time_stamp -= now;
    request_interval = std::max(request_interval, static_cast<float>(-last_request_time_stamp));
  }
  SetStatus(AdStatus::Idle, kNoTime);
  // SingleCache keeps its claim until the close or an error, so no other slot of that network
  // loads while this ad is cached.
  if (entry.load_mode == LoadingNetMode::SingleRequest) ReleaseRequesting();
  if (manager) manager->OnLoaded(*this);
}

void AdAgent::HandleFailed(const std::string& error, float delay) {
  // A failure while shown ends the show; any other late or repeated failure is dropped.
  const bool on_screen = OnScreen();
  // An Idle slot without a ready ad is let through as well, which is how the failure queued by
  // CheckValidCache takes effect.
  const bool lost_cache = currStatus == AdStatus::Idle && !IsAdReady();
  if (!on_screen && !lost_cache && currStatus != AdStatus::Loading &&
      currStatus != AdStatus::Timeout)
    return;
  message = error;
  ad_ready = false;
  last_request_time_stamp = 0;
  const double now = Core::MediationManager::Now();
  if (delay < 0)
    SetStatus(AdStatus::Error, now + request_interval);
  else if (delay > 0)
    SetStatus(AdStatus::Error, now + delay);
  else
    SetStatus(AdStatus::Idle, kNoTime);
  ReleaseRequesting();
  // A close reported after this finds no show and is ignored, so the show ends once.
  showing_ = false;
  if (manager) manager->OnFailedToLoad(*this);
}

void AdAgent::HandleShown() {
  if (OnScreen() && manager) manager->OnShown(*this);
}
void AdAgent::HandleClicked() {
  if (OnScreen() && manager) manager->OnClick(*this);
}
void AdAgent::HandleCompleted() {
  // One reward per show, however often the provider reports it.
  if (!OnScreen() || completed_ || !manager) return;
  completed_ = true;
  manager->OnCompleted(*this);
}

void AdAgent::HandleClosedFirst() {
  if (!showing_) return;
  showing_ = false;
  // Cleared first because the base IsAdReady just returns this flag; only a subclass that
  // overrides the checks can find another ad ready.
  ad_ready = false;
  ad_ready = IsAdReady();
  Post([](AdAgent& slot) { slot.HandleClosedSecond(); });
}

void AdAgent::HandleClosedSecond() {
  ReleaseRequesting();
  if (manager) manager->OnClosed(*this);
}

// Pairs Pending with Ignored and the other states with Skiped, so a slot that was Pending returns
// to Pending and not to Idle. A Pending slot keeps its message when ignored. Slots whose network
// is in Timeout, Error or InitFailed are left as they are.
void AdAgent::ToggleIgnoreMode() {
  if (currStatus == AdStatus::InitFailed || currStatus == AdStatus::NotSupportedType) return;
  const NetworkWrapper* network = Core::MediationManager::FindProvider(entry.net);
  if (!network) {
    Log("Network wapper not found for " + entry.net);
    return;
  }
  if (network->state == AdStatus::Timeout || network->state == AdStatus::Error ||
      network->state == AdStatus::InitFailed) {
    Log("Network right now " + std::string(Engine::EnumNames<AdStatus>::ToString(network->state)));
    return;
  }
  if (currStatus == AdStatus::Skiped || currStatus == AdStatus::Ignored) {
    message.clear();
    SetStatus(currStatus == AdStatus::Skiped ? AdStatus::Idle : AdStatus::Pending, kNoTime);
  } else {
    if (currStatus != AdStatus::Pending) message = "Ignored";
    SetStatus(currStatus == AdStatus::Pending ? AdStatus::Ignored : AdStatus::Skiped, kNever);
    ReleaseRequesting();
  }
  if (manager) manager->UpdateStack();
}

void AdAgent::Log(const std::string& line) const {
  if (manager) manager->Log(line, index);
}
void AdAgent::Warning(const std::string& line) const {
  if (manager) manager->Warning(line, index);
}

// A banner slot in no manager has no placement: Undefined here, a default size below.
Core::AdPosition AdBannerAgent::GetPosition() const {
  return manager ? manager->GetPosition() : Core::AdPosition::Undefined;
}
Core::AdSize AdBannerAgent::GetSize() const {
  return manager ? manager->GetSize() : Core::AdSize{};
}

}  // namespace TOLM::ADS::Mediation
