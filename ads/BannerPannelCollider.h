#pragma once
#include "ads/BannerListener.h"

namespace TOLM::ADS::Core {

// Keeps the object's 2D box collider over the banner's area on screen, enlarged by `margin`
// times the banner's height, so taps there never reach the world behind.
class BannerPannelCollider : public BannerListener {
 public:
  float margin = 0.2f;

 protected:
  void BannerUpdated(Engine::Vector2 size_px, Engine::Vector2 anchor) override;
};

}  // namespace TOLM::ADS::Core
