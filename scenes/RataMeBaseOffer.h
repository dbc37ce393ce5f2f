#pragma once
#include "scenes/SceneOfferBase.h"

namespace TOLM::SceneManagement {

// Leaving one of its scenes may lead to the rate-me scene (on Android); when the dialogue
// closes, the switch goes on to its first target.
class RataMeBaseOffer : public SceneOfferBase {
 public:
  static constexpr const char* kScene = "RateMeScene";

  bool IsEmpty() override;
  int priority() const override { return 50; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  std::optional<std::string> OfferScene() const override { return std::string(kScene); }

 protected:
  bool CanBeShown(const std::string& current) override;
  OfferReply OnShow(const std::string& current) override;
  virtual bool CanBeShown(const std::string&, const std::string&) { return true; }
  virtual bool CanBeShownOn(const std::string&) { return true; }
  virtual void OnShowDialogue(const std::string&, const std::string&) {}

 private:
  static void OnCloseDialogue();
  std::string target_;
};

}  // namespace TOLM::SceneManagement
