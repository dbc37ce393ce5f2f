#pragma once

// The map: the strip of eleven levels the camera slides along, with arrows, page dots and the
// kilocalorie counter.
struct MapScene {
  static constexpr const char* kName = "MapScene";
  static void Build();
};
