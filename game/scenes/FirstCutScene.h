#pragma once

// The first story: Flumo's bus ride to his cousin's cottage, shot by shot, ending on the map.
struct FirstCutScene {
  static constexpr const char* kName = "FirstCutScene";
  static void Build();
};
