/*
 * Makes a row or column stretched over its whole parent, with a layout group that sizes the
 * children to fill it.
 */
#include "debug/WindowRows.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/CanvasConstructor.h"

namespace TOLM {

Engine::RectTransform& FillingRow(Engine::Transform& parent, bool vertical) {
  Engine::RectTransform& row =
      vertical ? CanvasConstructor::AddVertical(parent) : CanvasConstructor::AddHorizontal(parent);
  // Anchored to opposite corners with no size delta, the row follows its parent's size.
  row.SetAnchors({0, 0}, {1, 1});
  row.SetAnchoredPosition({});
  row.SetSizeDelta({});
  Engine::LayoutGroup* group = row.Owner().GetComponent<Engine::LayoutGroup>();
  group->child_control_width = group->child_control_height = true;
  group->child_force_expand_width = group->child_force_expand_height = true;
  return row;
}

}  // namespace TOLM
