#pragma once
#include "ads/BaseBannerLifecycle.h"

namespace TOLM::ADS::Core {

// The banner lifecycle over the ads facade. Only the registered one can show the banner.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  SmallBannerAdLifecycle();
  ~SmallBannerAdLifecycle() override;

  // Becomes the registered lifecycle and the fade's receiver, in place of the previous one.
  void Register();

  bool IsVisibleOnScene(const std::string&) const override { return true; }
  // A smart size is stored as the standard one; a change moves the banner.
  bool Refresh(AdPosition position, AdSize size) override;

 protected:
  bool InternalShow() override;
  void InternalHide() override;
  bool IsInternalEnabled() const override;
};

// The lifecycle registered now, or none (not owned).
class BannerLifecycleRegistry {
 public:
  static SmallBannerAdLifecycle* smallBannerLifecycle() { return lifecycle_; }
  static void Register(SmallBannerAdLifecycle* lifecycle) { lifecycle_ = lifecycle; }

 private:
  static inline SmallBannerAdLifecycle* lifecycle_ = nullptr;
};

}  // namespace TOLM::ADS::Core
