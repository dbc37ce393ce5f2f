/*
 * Rebuilds the list of root canvases in place, so a reference from an earlier call shows the
 * newest result.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Engine {

const std::vector<Canvas*>& UiRegistry::SortedRootCanvases() {
  sorted_.clear();
  for (Canvas* canvas : canvases)
    if (canvas->IsRootCanvas()) sorted_.push_back(canvas);
  std::sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
    // std::sort does not keep equal elements in order, so the sequence number decides ties.
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->Sequence() < b->Sequence();
  });
  return sorted_;
}

}  // namespace Engine
