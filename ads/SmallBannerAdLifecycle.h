#pragma once
#include <optional>

#include "ads/AdPosition.h"
#include "ads/AdSize.h"

namespace TOLM::ADS::Core {

// Decides, scene by scene, whether the small banner is shown and where. What scenes may ask of
// it before the ads manager exists: a one-shot override for the next show.
class SmallBannerAdLifecycle {
 public:
  virtual ~SmallBannerAdLifecycle() = default;
  // `visible` absent leaves the decision to the lifecycle.
  virtual void OverrideSettings(std::optional<bool> visible, AdPosition position, AdSize size) = 0;
};

// The lifecycle the ads manager registered, or none (not owned).
class BannerLifecycleRegistry {
 public:
  static SmallBannerAdLifecycle* smallBannerLifecycle() { return lifecycle_; }
  static void Register(SmallBannerAdLifecycle* lifecycle) { lifecycle_ = lifecycle; }

 private:
  static inline SmallBannerAdLifecycle* lifecycle_ = nullptr;
};

}  // namespace TOLM::ADS::Core
