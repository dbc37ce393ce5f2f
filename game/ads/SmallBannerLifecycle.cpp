/*
 * Installs the game's banner rules in the ads manager and answers, by scene name, whether the
 * small banner shows and where. Both answers come from tables of exceptions, so a scene listed in
 * neither shows its banner at the bottom centre.
 */
#include "game/ads/SmallBannerLifecycle.h"

#include <map>
#include <memory>
#include <set>

#include "ads/AdsManager.h"
#include "foundation/AwakeStatic.h"
#include "scenes/Scenes.h"

namespace TOLM::ADS {
namespace {

const std::set<std::string>& NotAllowedScenes() {
  static const std::set<std::string> kScenes{
      SceneName(Scenes::RateMeScene), SceneName(Scenes::HomeADSBox),
      SceneName(Scenes::WeightLiftingScene), SceneName(Scenes::FirstCutScene),
      SceneName(Scenes::SecondCutScene)};
  return kScenes;
}

const std::map<std::string, Core::AdPosition>& PositionOverrideScenes() {
  static const std::map<std::string, Core::AdPosition> kScenes{
      {SceneName(Scenes::HorizontalBarScene), Core::AdPosition::Bottom_Left},
      {SceneName(Scenes::JumpRopeScene), Core::AdPosition::Bottom_Left},
      {SceneName(Scenes::MainMenu), Core::AdPosition::Bottom_Left}};
  return kScenes;
}

}  // namespace

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done(typeid(SmallBannerLifecycle));
  AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
}

// Independent of the position: the main menu has a position override and is not on the barred
// list, so its banner shows at the bottom left.
bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
  return !NotAllowedScenes().contains(scene_name);
}

Core::AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
  const auto found = PositionOverrideScenes().find(scene_name);
  return found != PositionOverrideScenes().end() ? found->second
                                                 : Core::AdPosition::Bottom_Centered;
}

}  // namespace TOLM::ADS
