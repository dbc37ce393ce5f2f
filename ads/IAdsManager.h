#pragma once
#include <string>

#include "ads/AdType.h"

namespace TOLM::ADS::Core {

// The active ads manager behind AdsInterop: the system's own mediation, or the bridge to the
// native ads SDK on Android.
class IAdsManager {
 public:
  virtual ~IAdsManager() = default;
  // An empty network means any.
  virtual bool ShowAd(AdType type, const std::string& network) = 0;
  // Only banners can be hidden.
  virtual bool HideAd(AdType type) = 0;
  virtual bool IsAdLoaded(AdType type) = 0;
  virtual bool IsEnabled(AdType type) = 0;
  virtual void SetEnabled(AdType type, bool enabled) = 0;
  virtual void SetMutedAdSounds(bool muted) = 0;
};

}  // namespace TOLM::ADS::Core
