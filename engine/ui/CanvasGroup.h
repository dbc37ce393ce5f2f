#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Settings shared by an element and everything under it: the opacity multiplies down the tree,
// and a group can make its controls non-interactable or invisible to the pointer.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Stops the settings of groups further up from applying here.
  bool ignore_parent_groups = false;

  // Whether every group from `component`'s element up allows interaction.
  static bool AllowsInteraction(const Component& component);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
