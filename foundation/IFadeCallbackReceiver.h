#pragma once
#include <memory>

namespace TOLM {

// Told when the screen fade starts to darken the screen and when the screen is fully visible.
// The fade holds receivers weakly: one destroyed without leaving is skipped, never called.
class IFadeCallbackReceiver {
 public:
  IFadeCallbackReceiver() = default;
  // A copy is a receiver of its own, with its own life.
  IFadeCallbackReceiver(const IFadeCallbackReceiver&) {}
  IFadeCallbackReceiver& operator=(const IFadeCallbackReceiver&) { return *this; }
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;

  // Expires when the receiver is destroyed.
  std::weak_ptr<IFadeCallbackReceiver*> Life() const { return life_; }

 private:
  std::shared_ptr<IFadeCallbackReceiver*> life_ = std::make_shared<IFadeCallbackReceiver*>(this);
};

}  // namespace TOLM
