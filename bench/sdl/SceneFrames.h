#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace Bench {

struct SceneFrame {
  std::string scene;
  Engine::DrawList list;
};

// The draw lists of the main menu, the map and weight lifting at 1280x720, taken once from a
// headless autoplayed run a little after each scene has faded in.
const std::vector<SceneFrame>& SceneFrames();

}  // namespace Bench
