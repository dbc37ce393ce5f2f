/*
 * Numbers the levels and gives each value its name as text for the engine's enum tables.
 */
#pragma once
#include "engine/format/EnumNames.h"

// The eleven levels in map order; their values index every per-level table.
enum class GameScenes : int {
  // The number is also part of the prefs key for a level's stars (starsCount_0 here), so
  // renumbering would hand saved stars to another level. AppData's holder array has 11 places, so
  // a new level needs COUNT_OF_MINIGAMES raised too.
  FIRST_CUT_SCENE = 0,
  RUNNING = 1,
  JUMPING_ROPES = 2,
  EXERSIZE_BIKE = 3,
  WEIGHT_LIFTING = 4,
  KICK_BOXING = 5,
  HORIZONTAL_BAR = 6,
  TIRE_RUNNING = 7,
  OBSTACLES_RUNNING = 8,
  BONUS_GAME = 9,
  SECOND_CUT_SCENE = 10,
};

template <>
struct Engine::EnumTable<GameScenes> {
  static constexpr Engine::EnumName<GameScenes> entries[] = {
      {GameScenes::FIRST_CUT_SCENE, "FIRST_CUT_SCENE"},
      {GameScenes::RUNNING, "RUNNING"},
      {GameScenes::JUMPING_ROPES, "JUMPING_ROPES"},
      {GameScenes::EXERSIZE_BIKE, "EXERSIZE_BIKE"},
      {GameScenes::WEIGHT_LIFTING, "WEIGHT_LIFTING"},
      {GameScenes::KICK_BOXING, "KICK_BOXING"},
      {GameScenes::HORIZONTAL_BAR, "HORIZONTAL_BAR"},
      {GameScenes::TIRE_RUNNING, "TIRE_RUNNING"},
      {GameScenes::OBSTACLES_RUNNING, "OBSTACLES_RUNNING"},
      {GameScenes::BONUS_GAME, "BONUS_GAME"},
      {GameScenes::SECOND_CUT_SCENE, "SECOND_CUT_SCENE"},
  };
};
