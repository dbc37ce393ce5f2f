/*
 * Sets the screen's sleep timeout from within the offer's own queries: IsEmpty and IsValid settle
 * the fixed cases, a screen that never sleeps or an empty list, while TryShow sets it for the
 * target of each change of scene.
 */
#include "scenes/SleeplessSceneBaseOffer.h"

#include "engine/platform/Screen.h"

namespace TOLM::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen()) return false;
  Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  Engine::Screen::SetSleepTimeout(kSleepSeconds);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current, const std::string& target) {
  if (target != current)
    Engine::Screen::SetSleepTimeout(IsNotSleep(target) ? Engine::Screen::NeverSleep
                                                       : kSleepSeconds);
  return OfferReply::Skipped;
}

}  // namespace TOLM::SceneManagement
