#pragma once

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask2D;

// The UI components of one element, filled in while they are enabled, so the layout, drawing
// and hit-testing walks need no look-ups. An element has at most one of each.
struct ElementParts {
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  LayoutGroup* layout = nullptr;
  Canvas* canvas = nullptr;

  // Sets `slot` to `part` (enabling) or clears it when it still holds `part` (disabling).
  template <class T>
  static void Assign(T*& slot, T* part, bool enabled) {
    if (enabled)
      slot = part;
    else if (slot == part)
      slot = nullptr;
  }
};

}  // namespace Engine
