/*
 * Chooses which banner is on screen and where, on top of the base manager's requests. Create takes
 * the place from an earlier manager or from the lifecycle object and subscribes to
 * OnRefreshBannerAd. UpdateVisible picks the first ready banner in list order, hides the old one
 * and shows the new one; DelayedUpdateVisible holds that back until the current banner has had
 * minimum_visible_time. A new place clears active_index and starts a pass, since a slot counts as
 * ready only for the place it loaded for.
 */
#include "ads/mediation/BannerManager.h"

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/SmallBannerAdLifecycle.h"
#include "ads/mediation/MediationManager.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/RoutineHandler.h"

namespace TOLM::ADS::Core {

std::shared_ptr<BannerManager> BannerManager::Create(std::span<const std::int32_t> order,
                                                     std::span<const MediationInfo> providers,
                                                     BannerManager* previous) {
  std::shared_ptr<BannerManager> manager(new BannerManager());
  manager->Build(order, providers, previous);
  if (previous) AdsInterop::OnRefreshBannerAd -= RefreshHandler(previous, {});
  if (manager->mediationInfos.empty()) return manager;
  const SmallBannerAdLifecycle* lifecycle = AdsManager::smallBannerLifecycle();
  if (previous) {
    manager->position = previous->position;
    manager->size = previous->size;
    manager->visible = previous->visible;
    manager->target_network = previous->target_network;
    manager->last_shown_timestamp = previous->last_shown_timestamp;
  } else if (lifecycle) {
    manager->position = lifecycle->GetPosition();
    manager->size = lifecycle->GetSize();
  }
  // UpdateStatus reads an empty loadedSize as nothing recorded yet, so the size asked for must not
  // be empty.
  if (manager->size == AdSize::Adaptive_banner() || manager->size == AdSize{})
    manager->size = AdSize::Standard_banner_320x50();
  if (lifecycle) manager->visible = lifecycle->ShouldVisible();
  AdsInterop::OnRefreshBannerAd += RefreshHandler(manager.get(), manager);
  return manager;
}

// The key alone identifies the subscription for removal, so the destructor can pass an empty
// target when weak_from_this no longer locks.
BannerManager::PlaceHandler BannerManager::RefreshHandler(const BannerManager* key,
                                                          std::weak_ptr<BannerManager> target) {
  return PlaceHandler::Keyed(key, [target](AdPosition pos, AdSize wanted) {
    if (auto manager = target.lock()) manager->RefreshBannerAd(pos, wanted);
  });
}

BannerManager::~BannerManager() {
  AdsInterop::OnRefreshBannerAd -= RefreshHandler(this, {});
  if (update_visible_delayed) RoutineHandler::Stop(update_visible_delayed);
}

Mediation::AdBannerAgent* BannerManager::Banner(int index) const {
  return dynamic_cast<Mediation::AdBannerAgent*>(status[index].get());
}

bool BannerManager::IsReady(int index) {
  const Mediation::AdBannerAgent* banner = Banner(index);
  return banner && banner->LoadedFor(position, size) && AdBaseManager::IsReady(index);
}

// Unlike the base method, this does not dispose the slot before a request, so a banner on screen
// is not taken down here.
void BannerManager::BeforeRequest(int index) {
  Log("Request Position(" + std::string(position == AdPosition::Undefined ? "Undefined" : "") +
          std::to_string(static_cast<int>(position)) + ") Size" + std::to_string(size.w) + "x" +
          std::to_string(size.h),
      index);
}

void BannerManager::UpdateStatus(StackInfo& stack) {
  Mediation::AdBannerAgent* banner = Banner(stack.index);
  if (!banner) return;
  try {
    const AdStatus now = banner->currStatus;
    // A slot with nothing recorded goes through the switch below. One that recorded 320x50 at
    // another position is requested again, even when it is Idle with an ad.
    if (!banner->LoadedFor(position, size) && banner->loadedSize != AdSize{}) {
      // Loaded for another place: ask again for this one.
      if (now == AdStatus::Idle || now == AdStatus::Loading || now == AdStatus::Timeout ||
          now == AdStatus::FirstStart || now == AdStatus::Cached)
        RequestInStack(*banner, stack);
      else
        ++stack.skipped;
      return;
    }
    switch (now) {
      case AdStatus::Idle:
      case AdStatus::FirstStart:
        if (banner->IsAdCached()) {
          MarkReady(stack);
          if (now == AdStatus::FirstStart) banner->OnAdLoaded();
        } else {
          RequestInStack(*banner, stack);
        }
        break;
      case AdStatus::Loading:
        stack.isWaiting = true;
        ++stack.inStack;
        break;
      // A time-out counts as waiting, so NeedsMoreUpdates keeps the interval loop going while the
      // pass moves on to the next entry.
      case AdStatus::Timeout:
        stack.isWaiting = true;
        ++stack.skipped;
        break;
      case AdStatus::Cached:
        MarkReady(stack);
        break;
      default:
        ++stack.skipped;
    }
  } catch (...) {
    banner->message = Failure(std::current_exception(), stack.index);
    banner->SetErrorState(AdAgent::kErrorDelay);
    ++stack.skipped;
  }
}

bool BannerManager::Show(const std::string& network) {
  visible = true;
  target_network = network;
  UpdateVisible();
  return active_index >= 0;
}

// Returns true even when no banner is ready; visible stays set, so OnLoaded can bring one up
// later.
bool BannerManager::Show() {
  target_network.clear();
  if (!visible) {
    visible = true;
    DelayedUpdateVisible();
  }
  return true;
}

bool BannerManager::Hide() {
  if (visible) {
    visible = false;
    UpdateVisible();
  }
  return true;
}

// Hides prev when it is passed over. With prev 2 and a ready banner at 0, it picks 0 and hides 2
// when the walk gets there; the caller shows the new one only after that.
int BannerManager::ChooseBanner(int prev) {
  int chosen = -1;
  for (std::size_t k = 0; k < status.size(); ++k) {
    const int i = static_cast<int>(k);
    Mediation::AdBannerAgent* banner = Banner(i);
    if (!banner) continue;
    try {
      if (visible && chosen < 0 && banner->currStatus == AdStatus::Idle &&
          (target_network.empty() || mediationInfos[k].net == target_network) &&
          banner->LoadedFor(position, size) && banner->IsAdReady()) {
        chosen = i;
      } else if (i == prev) {
        Log("Hidden", i);
        banner->HideAd();
      }
    } catch (...) {
      banner->message = "Show failed:" + Failure(std::current_exception(), i);
      banner->SetErrorState(AdAgent::kErrorDelay);
      if (chosen == i) chosen = -1;
    }
  }
  return chosen;
}

// Loops because showing can fail: ChooseBanner takes only Idle banners, so the error state is what
// moves the next round on to another one. It ends with a banner shown or none left.
void BannerManager::UpdateVisible() {
  for (;;) {
    if (update_visible_delayed) RoutineHandler::Stop(update_visible_delayed);
    update_visible_delayed = {};
    const int prev = active_index;
    last_shown_timestamp = 0;
    active_index = -1;
    const int chosen = ChooseBanner(prev);
    if (chosen < 0) {
      Log(visible ? "Show " + target_network + " Failed. No Fill" : "Hidden");
      return;
    }
    active_index = chosen;
    if (chosen == prev) {
      Log("Shown", chosen);
      return;
    }
    try {
      status[chosen]->TryShowAd();
      last_shown_timestamp = MediationManager::Now();
      Log("Shown", chosen);
      return;
    } catch (...) {
      const std::string why = Failure(std::current_exception(), chosen);
      SafeDisposeAd(chosen);
      status[chosen]->message = "Show failed:" + why;
      status[chosen]->SetErrorState(AdAgent::kErrorDelay);
      StartHandlerIntervals();
    }
  }
}

// Were minimum_visible_time 10, a banner shown at 100 and a call at 104 would leave 6 seconds to
// wait. A timestamp of 0 means there is no time to keep, and the change is made at once.
void BannerManager::DelayedUpdateVisible() {
  if (update_visible_delayed) return;
  const double left = last_shown_timestamp + minimum_visible_time - MediationManager::Now();
  if (last_shown_timestamp <= 0 || left <= 0) {
    UpdateVisible();
    return;
  }
  update_visible_delayed = DelayedCallHandler::Invoke(
      this,
      [self = weak_from_this()] {
        auto manager = std::static_pointer_cast<BannerManager>(self.lock());
        if (!manager) return;
        // Cleared first, or UpdateVisible would stop the very call it is running in.
        manager->update_visible_delayed = {};
        manager->UpdateVisible();
      },
      static_cast<float>(left), true, true);
}

void BannerManager::CancelDelayedUpdateVisible() {
  if (update_visible_delayed) RoutineHandler::Stop(update_visible_delayed);
  update_visible_delayed = {};
  last_shown_timestamp = 0;
}

void BannerManager::OnLoaded(AdAgent& agent) {
  AdBaseManager::OnLoaded(agent);
  // A lower index stands earlier in the list: with banner 2 shown, a load at 1 leads to a new
  // choice and a load at 3 does not.
  if (visible && (active_index < 0 || agent.index < active_index)) DelayedUpdateVisible();
}

void BannerManager::OnFailedToLoad(AdAgent& agent) {
  AdBaseManager::OnFailedToLoad(agent);
  if (agent.index == active_index) UpdateVisible();
}

// Undefined and an empty size leave that part as it is. Adaptive becomes 320x50 before the
// comparison, so it is no change when 320x50 is already in use.
void BannerManager::RefreshBannerAd(AdPosition pos, AdSize wanted) {
  bool changed = false;
  if (pos != AdPosition::Undefined && pos != position) {
    position = pos;
    changed = true;
  }
  if (wanted == AdSize::Adaptive_banner()) wanted = AdSize::Standard_banner_320x50();
  if (wanted != AdSize{} && wanted != size) {
    size = wanted;
    changed = true;
  }
  if (!changed) return;
  if (active_index >= 0) {
    try {
      if (Mediation::AdBannerAgent* banner = Banner(active_index)) banner->HideAd();
    } catch (...) {
      Failure(std::current_exception(), active_index);
    }
  }
  // With active_index cleared and no time left to keep, OnLoaded can show the first banner that
  // loads for the new place at once.
  active_index = -1;
  CancelDelayedUpdateVisible();
  UpdateStack();
}

}  // namespace TOLM::ADS::Core
