#pragma once

// Jump rope in the park: Flumo with his rope and the trainer; the rope's effort bar and the
// jump button.
struct JumpRopeScene {
  static constexpr const char* kName = "JumpRopeScene";
  static void Build();
};
