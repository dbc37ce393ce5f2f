#pragma once

// The exercise bike in the gym: Flumo on the bike and the trainer; the two pedal buttons.
struct ExersizeBikeScene {
  static constexpr const char* kName = "ExersizeBikeScene";
  static void Build();
};
