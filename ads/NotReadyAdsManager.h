#pragma once
#include "ads/IAdsManager.h"

namespace TOLM::ADS::Core {

// The active manager while the platform's own is not registered: every type stays enabled as
// asked, and nothing is ever ready or shown.
class NotReadyAdsManager final : public IAdsManager {
 public:
  bool ShowAd(AdType, const std::string&) override { return false; }
  bool HideAd(AdType) override { return false; }
  bool IsAdLoaded(AdType) override { return false; }
  bool IsEnabled(AdType type) override { return (enabled_ & FlagOf(type)) != AdTypeFlags::None; }
  void SetEnabled(AdType type, bool enabled) override {
    const auto flags = static_cast<std::int32_t>(enabled_);
    const auto flag = static_cast<std::int32_t>(FlagOf(type));
    enabled_ = static_cast<AdTypeFlags>(enabled ? flags | flag : flags & ~flag);
  }
  void SetMutedAdSounds(bool) override {}

 private:
  AdTypeFlags enabled_ = AdTypeFlags::None;
};

}  // namespace TOLM::ADS::Core
