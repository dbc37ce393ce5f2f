/*
 * Simulates an ad network without any SDK. PrepareSettings stores one DummySettings per entry
 * identifier, and MakeSlot copies the stored settings into a new slot, so it has to run before the
 * slot is made for them to count. The slot answers each request later through a delayed call, and
 * what it draws on the overlay leads to the same callbacks a player's presses would cause.
 */
#include "ads/mediation/DummyProvider.h"

#include <stdexcept>

#include "ads/mediation/OverlayAdSlot.h"
#include "engine/platform/Screen.h"
#include "foundation/DelayedCallHandler.h"

namespace TOLM::ADS::Mediation {
namespace {

class DummySlot final : public OverlayAdSlot {
 public:
  // Each slot seeds its own generator, so the same seed and the same number of requests give the
  // same run of fills and failures.
  DummySlot(Core::AdType kind, const MediationInfo& info, const DummySettings& settings)
      : OverlayAdSlot(kind, info.net, info.label),
        settings_(settings),
        random_(settings.seed),
        interstitial_close_(label_ + std::string(kInterstitialClose)),
        rewarded_close_(label_ + std::string(kRewardedClose)),
        rewarded_complete_(label_ + std::string(kRewardedComplete)) {}

  std::string GetMediationInfo() const override {
    return "Dummy fail " + std::to_string(settings_.fail_percent) + " delay " +
           std::to_string(settings_.request_delay);
  }

 protected:
  std::string RequestAd() override {
    // The place is recorded first because the text below is built from loadedSize.
    RecordRequestedPlace();
    banner_text_ =
        label_ + " BANNER_AD " + std::to_string(loadedSize.w) + "x" + std::to_string(loadedSize.h);
    // Despite its name, fail_percent is a fraction: it is compared with a draw between 0 and 1, so
    // 0 never fails and 0.25 fails about one request in four.
    const bool fail = std::uniform_real_distribution<float>(0, 1)(random_) < settings_.fail_percent;
    // The outcome is already drawn here; only the answer waits. The weak pointer lets the slot be
    // destroyed during the delay, in which case the answer is dropped.
    DelayedCallHandler::DelayedCall(
        [self = weak_from_this(), fail] {
          auto slot = self.lock();
          if (!slot) return;
          if (fail)
            slot->OnAdFailedToLoad("No Fill", -1);
          else
            slot->OnAdLoaded();
        },
        settings_.request_delay);
    return {};
  }

  void Draw(Engine::Overlay& overlay) override {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    switch (kind_) {
      case Core::AdType::Small: {
        const Engine::Color before = overlay.GetColor();
        overlay.SetColor({1, 1, 1, 0.5f});
        const Engine::OverlayRect place = BannerRect(loadedPosition, loadedSize);
        overlay.Box(place, banner_text_, FittingFont(place, banner_text_));
        overlay.SetColor(before);
        return;
      }
      case Core::AdType::Interstitial:
        if (overlay.Button({0, 0, w, h}, interstitial_close_)) PressEndingButton();
        return;
      // The screen is split in two: at a width of 1080, a press left of 540 closes without
      // completing, and one to the right completes the ad.
      default:
        if (overlay.Button({0, 0, w / 2, h}, rewarded_close_)) Close(false);
        if (overlay.Button({w / 2, 0, w / 2, h}, rewarded_complete_)) PressEndingButton();
    }
  }

  // The interstitial's close; the rewarded ad's completion.
  bool PressEndingButton() override {
    // Completion is reported before the close, so the reward is known by the time the ad is gone.
    if (kind_ == Core::AdType::Rewarded) {
      OnAdClicked();
      OnAdCompleted();
    }
    Close(kind_ == Core::AdType::Interstitial);
    return true;
  }

 private:
  DummySettings settings_;
  std::minstd_rand random_;
  const std::string interstitial_close_, rewarded_close_, rewarded_complete_;
  std::string banner_text_;  // for the place it was asked for
};

}  // namespace

std::shared_ptr<IAdProvider> DummyProvider::Create() {
  return std::make_shared<DummyProvider>();
}

void DummyProvider::PrepareSettings(const MediationInfo& info) {
  DummySettings settings;
  if (!info.settings.empty() && !info.IsDemo()) {
    const auto parsed = info.ParseArgs<DummySettings>();
    // Throwing here leaves the entry's earlier settings in the map;
    // MediationManager::BuildNetworks catches it and disables just this entry.
    if (!parsed) throw std::invalid_argument("settings are not a JSON object");
    settings = *parsed;
  }
  settings_[info.identifier()] = settings;
}

void DummyProvider::InitMain(IAdProviderListener& listener) {
  listener.OnInitializeDone();
}

// An entry that was never prepared gets the default settings. The slot keeps a copy, so later
// settings reach only slots made afterwards.
std::shared_ptr<AdBannerAgent> DummyProvider::MakeSlot(Core::AdType kind,
                                                       const MediationInfo& info) {
  const auto it = settings_.find(info.identifier());
  return std::make_shared<DummySlot>(kind, info,
                                     it == settings_.end() ? DummySettings{} : it->second);
}

std::shared_ptr<AdBannerAgent> DummyProvider::InitBanner(const MediationInfo& info) {
  return MakeSlot(Core::AdType::Small, info);
}
std::shared_ptr<AdAgent> DummyProvider::InitInterstitial(const MediationInfo& info) {
  return MakeSlot(Core::AdType::Interstitial, info);
}
std::shared_ptr<AdAgent> DummyProvider::InitRewarded(const MediationInfo& info) {
  return MakeSlot(Core::AdType::Rewarded, info);
}

}  // namespace TOLM::ADS::Mediation
