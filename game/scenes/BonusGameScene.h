#pragma once

// The bonus gym: Flumo, the trainer and the seven machines, each shown in the middle of the gym
// while it is Flumo's turn on it, with its repetition bar, its buttons and its swipe arrows.
struct BonusGameScene {
  static constexpr const char* kName = "BonusGameScene";
  static void Build();
};
