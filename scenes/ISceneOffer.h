#pragma once
#include <optional>
#include <set>
#include <string>

#include "scenes/OfferReply.h"

namespace TOLM::SceneManagement {

// A between-scene offer, asked while the screen is dark whether it wants to act on the switch.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;
  // Nothing to do in this build: never added to the list.
  virtual bool IsEmpty() = 0;
  // Checked before each use; an invalid offer leaves the list.
  virtual bool IsValid() = 0;
  // Higher values are asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual const std::set<std::string>& ScenesList() const = 0;
  virtual std::optional<std::string> OfferScene() const = 0;
};

}  // namespace TOLM::SceneManagement
