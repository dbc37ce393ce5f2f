#pragma once
#include <set>
#include <string>
#include <vector>

#include "ads/IAdsManager.h"

namespace Testing {

// An active ads manager whose ads are ready (or not) as the test says; it records every show
// and hide, and an accepted full-screen show stays up until the test closes it.
class FakeAdsManager final : public TOLM::ADS::Core::IAdsManager {
 public:
  using AdType = TOLM::ADS::Core::AdType;

  bool ready = true;
  std::set<AdType> not_ready;
  std::vector<std::string> calls;

  bool ShowAd(AdType type, const std::string& network) override {
    calls.push_back("show " + Name(type) + (network.empty() ? "" : " " + network));
    return IsAdLoaded(type);
  }
  bool HideAd(AdType type) override {
    calls.push_back("hide " + Name(type));
    return type == AdType::Small;
  }
  bool IsAdLoaded(AdType type) override {
    return ready && !not_ready.contains(type) && enabled_[Index(type)];
  }
  bool IsEnabled(AdType type) override { return enabled_[Index(type)]; }
  void SetEnabled(AdType type, bool enabled) override { enabled_[Index(type)] = enabled; }
  void SetMutedAdSounds(bool muted) override { calls.push_back(muted ? "mute" : "unmute"); }

 private:
  static std::size_t Index(AdType type) {
    const auto t = static_cast<std::size_t>(type);
    return t < 4 ? t : 4;
  }
  static std::string Name(AdType type) {
    static const char* const kNames[] = {"Small", "Interstitial", "Rewarded", "Native", "None"};
    return kNames[Index(type)];
  }
  bool enabled_[5] = {false, false, false, false, false};
};

}  // namespace Testing
