#pragma once
#include <string>

#include "ads/SmallBannerAdLifecycle.h"

namespace TOLM::ADS {

// The game's banner rules: none in the story scenes, the rate-me scene and weight lifting; at
// the bottom left where the game's buttons sit at the bottom right.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
 public:
  // Start-up after the start scene: replaces the ads manager's default lifecycle.
  static void StaticAwake();

  bool IsVisibleOnScene(const std::string& scene_name) const override;
  Core::AdPosition GetPositionOnScene(const std::string& scene_name) const override;
};

}  // namespace TOLM::ADS
