#pragma once

// The bonus gym: Flumo, the trainer and the seven machines, each shown in the middle of the gym
// while it is Flumo's turn on it, with its repetition bar, its buttons and its swipe arrows.
struct BonusGameScene {
  static constexpr const char* kName = "BonusGameScene";
  // Machine objects are named after their BonusGameScenes value; these are their buttons.
  static constexpr const char* LEFT_BUTTON = "LeftButton";
  static constexpr const char* RIGHT_BUTTON = "RightButton";
  static constexpr const char* ACTION_BUTTON = "ActionButton";
  static void Build();
};
