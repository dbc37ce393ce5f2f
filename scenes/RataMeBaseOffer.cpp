/*
 * Decides whether a switch may pass through the rate-me dialogue and resumes the switch
 * afterwards. TryShow stores the target, the checks and the hook decide, and closing the dialogue
 * starts a new switch to the scene the loader suspended.
 */
#include "scenes/RataMeBaseOffer.h"

#include "engine/platform/Application.h"
#include "scenes/RateMeHook.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

bool RataMeBaseOffer::IsEmpty() {
  const Engine::RuntimePlatform platform = Engine::Application::Platform();
  // Editors count as well as Android; elsewhere the offer reports itself empty and the loader does
  // not list it.
  if (platform != Engine::RuntimePlatform::Android && !Engine::IsEditor(platform)) return true;
  return SceneOfferBase::IsEmpty();
}

OfferReply RataMeBaseOffer::TryShow(const std::string& current, const std::string& target) {
  // Stored first, because the CanBeShown and OnShow overrides receive only the current scene.
  target_ = target;
  return SceneOfferBase::TryShow(current, target);
}

bool RataMeBaseOffer::CanBeShown(const std::string& current) {
  const RateMeHook& hook = RateMeHook::Current();
  // IsSet comes before IsValidEvaluation, since calling an empty std::function throws.
  return SceneOfferBase::CanBeShown(current) && CanBeShown(current, target_) &&
         CanBeShownOn(current) && hook.IsSet() && hook.IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current) {
  RateMeHook::Current().ShowDialogue(&OnCloseDialogue);
  OnShowDialogue(current, target_);
  return SceneOfferBase::OnShow(current);
}

void RataMeBaseOffer::OnCloseDialogue() {
  if (const auto& suspended = SceneLoaderBase::GetSuspendedSceneName())
    SceneLoaderBase::SwitchToScene(*suspended);
}

}  // namespace TOLM::SceneManagement
