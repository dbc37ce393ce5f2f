#pragma once

namespace TOLM {

// Told when the screen fade starts to darken the screen and when the screen is fully visible.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

}  // namespace TOLM
