#pragma once
#include <limits>

#include "scenes/ISceneOffer.h"

namespace TOLM::SceneManagement {

// An offer with its own scene, which it redirects the switch to at most once per interval of
// game time, when the device is online and the scene being left is in its list.
class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 120.0f;

  OfferReply TryShow(const std::string& current, const std::string& target) override;
  bool IsValid() override { return true; }
  bool IsEmpty() override;

  // The interval after leaving `scene`, for those who show it.
  float IntervalFor(const std::string& scene) { return Interval(scene); }

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;

 protected:
  virtual bool CanBeShown(const std::string& current);
  virtual float Interval(const std::string&) { return default_interval; }
  virtual OfferReply OnShow(const std::string& current);
  virtual void OnClose();
  std::string OfferSceneName() const { return OfferScene().value_or(""); }
};

}  // namespace TOLM::SceneManagement
