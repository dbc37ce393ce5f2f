/*
 * Numbers the game's scenes and supplies the name table that both conversion functions work from.
 * The table specialises an engine template, so it stands outside the TOLM namespace, after the
 * enumeration it needs.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/EnumNames.h"

namespace TOLM {

// The game's scenes. A scene's name is the value's name; names are matched ignoring case.
enum class Scenes : std::int32_t {
  None = 0,
  HomeADSBox = 1,
  // The number 2 is unassigned, so a value is not a position: MainMenu is 3 but stands at index 2
  // of the table below.
  MainMenu = 3,
  NewAdsDemo = 4,
  RateMeScene = 5,
  MapScene = 6,
  FirstCutScene = 7,
  RunningScene = 8,
  WeightLiftingScene = 9,
  HorizontalBarScene = 10,
  ExersizeBikeScene = 11,
  JumpRopeScene = 12,
  RunningObstaclesScene = 13,
  BonusGameScene = 14,
  BoxingScene = 15,
  RunningTiresScene = 16,
  SecondCutScene = 17,
};

std::string SceneName(Scenes scene);
// None for names that are not in the enumeration.
Scenes SceneFromName(std::string_view name);

}  // namespace TOLM

template <>
struct Engine::EnumTable<TOLM::Scenes> {
  using S = TOLM::Scenes;
  // A new scene needs an entry here as well as a value above, or its value and name cannot be
  // converted into each other.
  static constexpr EnumName<S> entries[] = {
      {S::None, "None"},
      {S::HomeADSBox, "HomeADSBox"},
      {S::MainMenu, "MainMenu"},
      {S::NewAdsDemo, "NewAdsDemo"},
      {S::RateMeScene, "RateMeScene"},
      {S::MapScene, "MapScene"},
      {S::FirstCutScene, "FirstCutScene"},
      {S::RunningScene, "RunningScene"},
      {S::WeightLiftingScene, "WeightLiftingScene"},
      {S::HorizontalBarScene, "HorizontalBarScene"},
      {S::ExersizeBikeScene, "ExersizeBikeScene"},
      {S::JumpRopeScene, "JumpRopeScene"},
      {S::RunningObstaclesScene, "RunningObstaclesScene"},
      {S::BonusGameScene, "BonusGameScene"},
      {S::BoxingScene, "BoxingScene"},
      {S::RunningTiresScene, "RunningTiresScene"},
      {S::SecondCutScene, "SecondCutScene"},
  };
};
