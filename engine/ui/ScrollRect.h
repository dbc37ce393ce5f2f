#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// A view onto content larger than itself, moved by dragging. The normalized position is 0..1
// per axis: vertically 1 shows the content's top and 0 its bottom, horizontally 0 its left and
// 1 its right edge. Elastic movement lets the content overshoot while dragged and springs it
// back; inertia keeps it gliding after release. Motion runs on real time, so scrolling works
// while paused. Content shorter than the view rests at its top (and left). The content's parent
// is expected to share the view's scale (usually it is the view).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  enum class ScrollbarVisibility { Permanent, AutoHide };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own element when empty
  bool horizontal = false;
  bool vertical = true;
  MovementType movement_type = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float deceleration_rate = 0.135f;  // velocity kept after one second
  Ref<Scrollbar> vertical_scrollbar;
  ScrollbarVisibility vertical_scrollbar_visibility = ScrollbarVisibility::AutoHide;
  Event<Vector2> onValueChanged;

  Vector2 NormalizedPosition() const;
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnDisable() override;
  void LateUpdate() override;
  void OnBeginDrag(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;
  void OnEndDrag(const PointerEventData& pointer) override;

 private:
  RectTransform* View() const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  // In the view's local units.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  Vector2 PointerInView(Vector2 screen) const;
  // How far the content, moved by `delta`, must move back to stay inside the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetAxisPosition(int axis, float position);
  void SetContentPosition(Vector2 position);
  void Glide(float dt);
  void UpdateScrollbar();
  // Listens to `bar` (none: to no scrollbar) instead of the one listened to so far.
  void HookScrollbar(Scrollbar* bar);
  void OnScrollbarMoved(float value);

  Vector2 pointer_start_;
  Vector2 content_start_;
  Vector2 velocity_;
  Vector2 previous_position_;
  bool dragging_ = false;
  Ref<Scrollbar> hooked_scrollbar_;
};

}  // namespace Engine
