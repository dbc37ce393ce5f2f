/*
 * Walks each root canvas's tree from the top down, handing every element its parent's rect. An
 * inactive element ends the walk there, and its whole subtree keeps its placement.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {
namespace {

void LayOut(RectTransform& element, const Rect& parent) {
  if (!element.Owner().ActiveSelf()) return;
  element.SyncWith(parent);
  // The group arranges after its own element is synced and before the loop below visits the
  // children, so they are laid out with their new placement.
  if (LayoutGroup* group = element.Parts().layout) group->Arrange();
  const Rect rect = element.RectWithin(parent);
  for (int i = 0; i < element.ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(element.GetChild(i))) LayOut(*child, rect);
}

}  // namespace

void UiLayout::Update() {
  for (Canvas* canvas : World::Current().Service<UiRegistry>().SortedRootCanvases()) {
    canvas->FitToScreen();
    if (RectTransform* rect = canvas->Element()) UpdateElement(*rect);
  }
}

void UiLayout::UpdateElement(RectTransform& element) {
  const RectTransform* parent = element.ParentRect();
  LayOut(element, parent ? parent->GetRect() : Rect{});
}

}  // namespace Engine
