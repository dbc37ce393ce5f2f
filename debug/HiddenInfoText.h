#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdType.h"

namespace TOLM {

namespace ADS::Mediation {
class IAdStatus;
}
namespace SceneManagement {
class RataMeBaseOffer;
}

// The texts of the hidden window, in the rich-text form it shows them. What the run cannot
// tell (a source the platform lacks) reads "not available".
class HiddenInfoText {
 public:
  static constexpr const char* FRAMEWORK_VERSION = "6.3.6";
  static constexpr const char* NOT_AVAILABLE = "not available";

  // Makes the game's rate-me offer, which the rate-me line describes; set by the game.
  static inline std::function<std::shared_ptr<SceneManagement::RataMeBaseOffer>()> rateMeOfferClass;

  // Project, ads and offer information, a new line and the saved notifications.
  static std::string Info();
  static std::string Project();
  static std::string Ads();
  static std::string RateMe();
  static std::string Notifications();

  // One network of a waterfall; `status` may be none.
  static std::string StatusLine(ADS::Mediation::IAdStatus* status, int index,
                                const std::string& identifier);
  static std::string LastInterstitial();
  static std::string LastRewarded(bool success);
  // "ADS: " and the enabled ad types.
  static std::string EnabledTypes();
  static std::string TypeHeader(ADS::Core::AdType type);
};

}  // namespace TOLM
