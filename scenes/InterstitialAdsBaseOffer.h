#pragma once
#include "scenes/ISceneOffer.h"

namespace TOLM::SceneManagement {

// Asks the ads manager for an interstitial while the screen is dark, unless the scene being
// left is in its list, and holds the switch until the ad reports closed (one frame later when
// no ad was shown).
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return ScenesList().empty(); }
  bool IsValid() override { return true; }
  int priority() const override { return -300; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  std::optional<std::string> OfferScene() const override { return std::nullopt; }

 protected:
  // The start scene counts as "None".
  virtual bool CanBeShown(const std::string& current);
  virtual bool IsForceShow(const std::string&) { return false; }
  virtual void OnShow(const std::string&) {}
};

}  // namespace TOLM::SceneManagement
