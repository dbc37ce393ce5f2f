#pragma once

// The start scene: empty; start-up work switches away from it.
struct InitScene {
  static constexpr const char* kName = "InitScene";
  static void Build();
};
