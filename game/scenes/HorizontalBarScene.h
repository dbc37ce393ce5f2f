#pragma once

// The horizontal bar in the gym: Flumo under the bar and the trainer; the effort bar and the
// pull-up button.
struct HorizontalBarScene {
  static constexpr const char* kName = "HorizontalBarScene";
  static void Build();
};
