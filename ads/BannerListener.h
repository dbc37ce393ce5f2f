#pragma once
#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "ads/AdType.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace TOLM::ADS::Core {

// A scene component that follows the banner's size and place on screen while enabled.
class BannerListener : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateBannerPanel();

  // The anchor of a position in screen fractions (0,0 bottom left).
  static Engine::Vector2 GetAnchor(AdPosition position);

 protected:
  virtual void BannerUpdated(Engine::Vector2 /*size_px*/, Engine::Vector2 /*anchor*/) {}

 private:
  void Listen(bool subscribe);
  void OnAdsEnabled(AdType type, bool enabled);
  void OnShown(bool) { UpdateBannerPanel(); }
  void OnRefresh(AdPosition, AdSize) { UpdateBannerPanel(); }
};

}  // namespace TOLM::ADS::Core
