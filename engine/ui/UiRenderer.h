#pragma once
#include "engine/render/DrawList.h"

namespace Engine {

// Appends the UI to a draw list, after the world: root canvases by sorting order, each element
// after its parent and its earlier siblings, with the opacity of its groups and the clip
// rectangle of its masks. Runs the layout pass first. Reuses its buffers.
class UiRenderer {
 public:
  static void Build(DrawList& list);
};

}  // namespace Engine
