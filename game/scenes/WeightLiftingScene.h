#pragma once

// Weight lifting in the gym: Flumo, the barbell and the trainer; the effort bar, the lift button
// and the two bounds of the balancing walk.
struct WeightLiftingScene {
  static constexpr const char* kName = "WeightLiftingScene";
  static void Build();
};
