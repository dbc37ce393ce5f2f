#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

// Turns the primary pointer into UI events, once per frame: down on the topmost element under a
// press, up on the same element at the release, click when the release lands on the element
// that got the press, and begin-drag / drag / end-drag once the pointer moves past the drag
// threshold (a drag cancels the pending click of another element). A press also selects the
// selectable element under it (or nothing). Presses the overlay captured are not seen.
//
// One per world: the first enabled one is current; disabling it stops every UI event.
class EventSystem : public Component {
 public:
  float drag_threshold_px = 10;

  static EventSystem* Current();
  // The topmost hit over all canvases that have a raycaster, highest sorting order first.
  static bool RaycastAll(Vector2 screen, RaycastResult& out);

  SceneObject* SelectedObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (none clears the selection).
  void SetSelectedObject(SceneObject* object);
  bool IsDragging() const { return dragging_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Press();
  void Move();
  void Release();
  void Cancel();

  PointerEventData pointer_;
  Vector2 last_drag_position_;
  Ref<SceneObject> press_;
  Ref<SceneObject> click_;
  Ref<SceneObject> drag_;
  Ref<SceneObject> selected_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligible_for_click_ = false;
  bool selecting_ = false;
};

}  // namespace Engine
