#pragma once
#include "engine/render/DrawList.h"

namespace Engine {

// Adds what the main camera sees to a draw list: sprites and world labels sorted by sorting
// layer, then order in layer, then the order they started showing.
class WorldRenderer {
 public:
  static void Build(DrawList& list);
};

}  // namespace Engine
