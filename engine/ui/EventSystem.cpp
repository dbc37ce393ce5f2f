/*
 * Polls the pointer in Update and turns it into handler calls by way of hit tests. Press climbs
 * from the hit object to find what will hear the down, click and drag events, and keeps the
 * results in press_, click_ and drag_. Move and Release work from those, and Release casts once
 * more to see where the pointer ended up. Send checks that a handler is running at the moment of
 * each call, so a component disabled mid-gesture stops hearing events. The selection is separate
 * state that survives the end of a gesture.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SelectionHandlers.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {
namespace {

template <class T>
T* RunningHandler(const std::unique_ptr<Component>& component) {
  auto* handler = dynamic_cast<T*>(component.get());
  return handler && component->IsActiveAndEnabled() ? handler : nullptr;
}

// The object, from `from` up through its parents, that has a running handler of kind T.
template <class T>
SceneObject* HandlerObject(SceneObject* from) {
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent())
    for (const auto& component : t->Owner().Components())
      if (RunningHandler<T>(component)) return &t->Owner();
  return nullptr;
}

// Calls every running handler of kind T on `object`; a failing handler is logged.
template <class T, class Call>
void Send(SceneObject* object, Call call) {
  if (!object) return;
  const auto& components = object->Components();
  // Goes by index and reads the size on each pass, so a handler may add components to the object
  // while it is being called.
  for (std::size_t i = 0; i < components.size(); ++i) {
    T* handler = RunningHandler<T>(components[i]);
    if (!handler) continue;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Log::Exception(std::string("EventSystem: ") + e.what());
    }
  }
}

}  // namespace

EventSystem* EventSystem::Current() {
  if (!World::Exists()) return nullptr;
  const auto& systems = World::Current().Service<UiRegistry>().event_systems;
  return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::RaycastAll(Vector2 screen, RaycastResult& out) {
  const auto& canvases = World::Current().Service<UiRegistry>().SortedRootCanvases();
  // Walks the sorted list backwards to try the topmost canvas first; the first hit hides the
  // canvases below.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
    if (raycaster && raycaster->IsActiveAndEnabled() && raycaster->Raycast(screen, out))
      return true;
  }
  return false;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
  // Calls made from inside OnDeselect or OnSelect are ignored, which prevents recursion. selected_
  // changes before either handler runs, so both already see the new selection.
  if (selecting_ || object == selected_.Get()) return;
  selecting_ = true;
  SceneObject* old = selected_.Get();
  selected_ = object;
  Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::OnEnable() {
  World::Current().Service<UiRegistry>().event_systems.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(World::Current().Service<UiRegistry>().event_systems, this);
  // A gesture in progress is dropped silently: no pointer-up, click or end-drag is sent.
  Cancel();
}

void EventSystem::Update() {
  if (Current() != this) return;
  // Layout runs before the hit tests, so a press is tested after this frame's layout pass.
  UiLayout::Update();
  pointer_.position = Input::PointerPosition();
  if (Input::PointerPressed() && !Input::PointerCapturedByOverlay()) Press();
  if (pressing_) Move();
  // pressing_ is read again because a handler called by Move may have disabled this system and
  // cancelled the gesture.
  if (pressing_ && Input::PointerReleased()) Release();
  Send<IUpdateSelectedHandler>(selected_.Get(),
                               [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::Press() {
  RaycastResult hit;
  RaycastAll(pointer_.position, hit);
  pointer_.press_position = pointer_.position;
  pointer_.delta = {};
  // A press with no select handler under it passes null, which clears the selection.
  SetSelectedObject(HandlerObject<ISelectHandler>(hit.object));
  SceneObject* down = HandlerObject<IPointerDownHandler>(hit.object);
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  click_ = HandlerObject<IPointerClickHandler>(hit.object);
  // Falling back to the click object lets Move notice that a drag belongs to another object even
  // when nothing handles pointer-down, and so cancel the click.
  press_ = down ? down : click_.Get();
  drag_ = HandlerObject<IDragHandler>(hit.object);
  pressing_ = true;
  dragging_ = false;
  eligible_for_click_ = true;
  last_drag_position_ = pointer_.position;
}

void EventSystem::Move() {
  if (!drag_) return;
  if (!dragging_) {
    // With the default threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10
    // away and starts the drag. last_drag_position_ still holds the press point, so the first
    // OnDrag gets delta (6, 8).
    if (Vector2::Distance(pointer_.position, pointer_.press_position) < drag_threshold_px) return;
    if (press_.Get() != drag_.Get()) {
      // The drag takes the pointer: the pressed element hears its release and gets no click.
      Send<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
      press_.Reset();
      eligible_for_click_ = false;
    }
    dragging_ = true;
    Send<IBeginDragHandler>(drag_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
  }
  if (pointer_.position == last_drag_position_) return;
  pointer_.delta = pointer_.position - last_drag_position_;
  last_drag_position_ = pointer_.position;
  Send<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Release() {
  Send<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  RaycastResult hit;
  RaycastAll(pointer_.position, hit);
  SceneObject* released_on = HandlerObject<IPointerClickHandler>(hit.object);
  // click_ is tested first because two null objects would otherwise compare equal.
  if (eligible_for_click_ && click_ && released_on == click_.Get())
    Send<IPointerClickHandler>(released_on,
                               [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  if (dragging_)
    Send<IEndDragHandler>(drag_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  Cancel();
}

void EventSystem::Cancel() {
  press_.Reset();
  click_.Reset();
  drag_.Reset();
  pressing_ = false;
  dragging_ = false;
  eligible_for_click_ = false;
}

}  // namespace Engine
