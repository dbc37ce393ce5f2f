#pragma once

namespace Engine {

class RectTransform;

// The layout pass: fits root canvases to the screen, lets layout groups place their children and
// brings every element's placement in step with its parent. It runs every frame, before the
// event system hit-tests and before the UI is drawn; unchanged values cost a comparison each.
class UiLayout {
 public:
  static void Update();
  // The same for one element and everything below it.
  static void UpdateElement(RectTransform& element);
};

}  // namespace Engine
