#pragma once
#include "scenes/ISceneOffer.h"

namespace TOLM::SceneManagement {

// Keeps the screen awake during the scenes of its list, and lets it sleep after a minute
// elsewhere. Never redirects or holds a switch.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static constexpr int kSleepSeconds = 60;

  bool IsEmpty() override;
  bool IsValid() override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  std::optional<std::string> OfferScene() const override { return std::nullopt; }
  bool IsNotSleep(const std::string& scene) const { return ScenesList().contains(scene); }

 protected:
  virtual bool IsNeverSleepScreen() const { return false; }
};

}  // namespace TOLM::SceneManagement
