#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

// The root of a screen-space overlay UI: it sizes its rectangle to the screen (in reference units
// when a CanvasScaler is present) and draws above the world, ordered by sorting order, then by
// the order canvases were enabled. A canvas inside another canvas draws as part of it, in
// hierarchy order; only root canvases sort and scale.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay };

  RenderMode render_mode = RenderMode::ScreenSpaceOverlay;

  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // Screen pixels per reference unit.
  float ScaleFactor() const;
  bool IsRootCanvas() const;
  // The canvas's rectangle (none when the object is not a UI object).
  RectTransform* Element() const;
  // Enabling order among canvases, the tie-break of equal sorting orders.
  std::uint64_t Sequence() const { return sequence_; }

  // Fits the root rectangle to the screen: centred, sized screen / scale factor, scaled by it.
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int sorting_order_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace Engine
