#pragma once

// Obstacle running on the street: Flumo runs on the spot while two street tiles with their
// obstacles scroll past; the jump button, the trainer at the side.
struct ObstaclesRunningScene {
  static constexpr const char* kName = "RunningObstaclesScene";
  // Flumo's feet; the obstacles stand on the same line.
  static constexpr float FLUMO_X = -3.5f;
  // A tile is 24 units wide; the second starts this far right of the first, just overlapping it.
  static constexpr float TILE_WIDTH = 24;
  static constexpr float SECOND_TILE_X = 23.5f;

  static void Build();
};
