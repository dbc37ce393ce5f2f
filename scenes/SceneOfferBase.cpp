/*
 * Decides whether an offer's own scene takes the place of a switch's target. TryShow first rules
 * out the cases that must not redirect, then asks the virtual Interval, CanBeShown and OnShow, so
 * a derived offer can change one step and keep the order. The interval runs from last_show_time,
 * which OnClose stamps when the offer's scene is left, not when it is entered.
 */
#include "scenes/SceneOfferBase.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Network.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "foundation/TypeName.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

OfferReply SceneOfferBase::TryShow(const std::string& current, const std::string& target) {
  const std::string own = OfferSceneName();
  if (target == own) {
    SceneLoaderBase::LogMessage("You can't call transition to " + own +
                                    "! You must configure offer handler in CustomSettings scripts.",
                                true);
    return OfferReply::Skipped;
  }
  if (current == own) {
    OnClose();
    return OfferReply::Skipped;
  }
  if (target == current && !allowOnSameScene) return OfferReply::Skipped;
  // With an interval of 120 s and a close at 300 s, the offer can show again only after 420 s.
  const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
  // The sum stays finite: lowest() plus a small interval is still the lowest float.
  if (now > last_show_time + Interval(current) && CanBeShown(current)) return OnShow(current);
  return OfferReply::Skipped;
}

bool SceneOfferBase::IsEmpty() {
  const std::string own = OfferSceneName();
  if (ScenesList().empty() || own.empty() || own == SceneLoaderBase::none_scene) return true;
  // A negative index means the build has no such scene, so redirecting to it could not work.
  if (Engine::SceneManager::Current().BuildIndexOf(own) >= 0) return false;
  if (Engine::Application::IsDebugBuild())
    SceneLoaderBase::LogMessage(ShortTypeName(typeid(*this)) + ": scene " + own +
                                    " in build not found and offer logic is disabled.",
                                true);
  return true;
}

bool SceneOfferBase::CanBeShown(const std::string& current) {
  return Engine::Network::IsReachable() && ScenesList().contains(current);
}

OfferReply SceneOfferBase::OnShow(const std::string&) {
  SceneLoaderBase::SetTargetScene(OfferSceneName());
  return OfferReply::ShownNoAds;
}

void SceneOfferBase::OnClose() {
  last_show_time = static_cast<float>(Engine::Time::TimeSinceStart());
}

}  // namespace TOLM::SceneManagement
