#pragma once

// The closing story: Flumo runs through the park and slims down, jumps onto the ledge beside the
// trainer, and the moment goes into the photo album, whose pages turn before the map opens.
struct SecondCutScene {
  static constexpr const char* kName = "SecondCutScene";
  static void Build();
};
