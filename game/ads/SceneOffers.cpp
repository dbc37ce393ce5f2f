/*
 * Builds, for each offer class, the set of scene names it concerns, made on the first call and
 * handed out by reference from then on.
 */
#include "game/ads/SceneOffers.h"

#include "scenes/Scenes.h"

namespace {

// Returns a set, so a scene listed twice would count once and the order of the list does not
// matter.
std::set<std::string> Names(std::initializer_list<TOLM::Scenes> scenes) {
  std::set<std::string> names;
  for (TOLM::Scenes scene : scenes) names.insert(TOLM::SceneName(scene));
  return names;
}

}  // namespace

const std::set<std::string>& SleeplessSceneOffer::ScenesList() const {
  // Static, so the reference handed out stays valid after the call.
  static const std::set<std::string> kScenes =
      Names({TOLM::Scenes::FirstCutScene, TOLM::Scenes::SecondCutScene});
  return kScenes;
}

const std::set<std::string>& RateMeOffer::ScenesList() const {
  using TOLM::Scenes;
  static const std::set<std::string> kScenes =
      Names({Scenes::BoxingScene, Scenes::ExersizeBikeScene, Scenes::HorizontalBarScene,
             Scenes::JumpRopeScene, Scenes::RunningObstaclesScene, Scenes::RunningTiresScene});
  return kScenes;
}

const std::set<std::string>& InterstitialAdsOffer::ScenesList() const {
  using TOLM::Scenes;
  static const std::set<std::string> kScenes =
      Names({Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox});
  return kScenes;
}
