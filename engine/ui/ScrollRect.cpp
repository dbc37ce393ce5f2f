/*
 * Scrolls by changing the content's anchored position, through a drag, a glide or the scrollbar.
 * OnBeginDrag records where pointer and content start and OnDrag places the content from there.
 * LateUpdate measures the speed of a drag, lets Glide carry on with it after the release,
 * refreshes the bar and reports a moved content. CalculateOffset serves both dragging and gliding:
 * it gives the move that brings the content back over the view.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

constexpr float kEpsilon = 0.001f;

// A critically damped spring towards `target` taking about `smooth_time` seconds.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  const float omega = 2 / std::max(0.0001f, smooth_time);
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1, so a long frame can't make the spring blow up.
  // From 100 towards 0 at rest, with a smooth time of 0.1 and a dt of 0.02, x is 0.4, decay is
  // about 0.67 and the next value about 93.8.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  const float next = target + (change + temp) * decay;
  // A step that passes the target ends on it, at rest, instead of swinging back.
  if ((target > current) == (next > target)) {
    velocity = 0;
    return target;
  }
  return next;
}

// Overshoot shown for a pull of `over` beyond the edge: less and less as the pull grows.
float RubberDelta(float over, float view) {
  if (view <= 0) return over;
  // A pull of 100 in a view of 400 shows about 48; however long the pull, the result stays below
  // the view's size.
  return (1 - 1 / (std::fabs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
  RectTransform* view = viewport.Get();
  return view ? view : RectTransform::Of(*this);
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = View();
  return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (!view || !c) return {};
  // Goes from content units to the screen and back into view units, so the content's scale and
  // rotation count.
  const Matrix4 to_view = view->ScreenMatrix().Inverse() * c->ScreenMatrix();
  const Rect r = c->GetRect();
  // Starts inside out, so the first corner sets both ends.
  Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
  for (Vector2 corner : {r.Min(), Vector2{r.x + r.width, r.y}, r.Max(), Vector2{r.x, r.Max().y}}) {
    const Vector2 p = to_view.MultiplyPoint(Vector3(corner)).XY();
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, grown around its pivot.
  const Rect view_rect = view->GetRect();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = AxisOf(view_rect.Size(), axis) - (AxisOf(max, axis) - AxisOf(min, axis));
    if (excess <= 0) continue;
    // In a view 400 high, content of 300 with a pivot of 1 gets the missing 100 all below it and
    // so rests at the top.
    AxisRef(min, axis) -= excess * AxisOf(c->Pivot(), axis);
    AxisRef(max, axis) += excess * (1 - AxisOf(c->Pivot(), axis));
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Dragging is measured in view units, so the scale of the canvas doesn't change how far the
// content follows.
Vector2 ScrollRect::PointerInView(Vector2 screen) const {
  RectTransform* view = View();
  return view ? view->ScreenMatrix().Inverse().MultiplyPoint(Vector3(screen)).XY() : screen;
}

// The correction needed after a trial move by `delta`, or zero if the view stays covered. With a
// view from 0 to 400 and content that would span 30 to 830, x is -30. Axes that don't scroll get
// no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  if (movement_type == MovementType::Unrestricted) return {};
  const Rect view = ViewBounds();
  const Rect bounds = ContentBounds();
  const Vector2 min = bounds.Min() + delta, max = bounds.Max() + delta;
  Vector2 offset;
  if (horizontal) {
    const float left = view.x - min.x, right = view.Max().x - max.x;
    offset.x = left < -kEpsilon ? left : right > kEpsilon ? right : 0;
  }
  if (vertical) {
    const float top = view.Max().y - max.y, bottom = view.y - min.y;
    offset.y = top > kEpsilon ? top : bottom < -kEpsilon ? bottom : 0;
  }
  return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Rect view = ViewBounds();
  const Rect bounds = ContentBounds();
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
    const float shown_from = AxisOf(view.Min(), axis) - AxisOf(bounds.Min(), axis);
    // With 600 hidden and the content starting 150 before the view, this is 0.25. An overshoot
    // gives values outside 0 to 1. When nothing is hidden there is nothing to divide by, and the
    // result is 0 or 1.
    AxisRef(out, axis) = hidden > kEpsilon ? shown_from / hidden : shown_from > kEpsilon ? 1 : 0;
  }
  return out;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetAxisPosition(1, position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetAxisPosition(0, position);
}

void ScrollRect::SetAxisPosition(int axis, float position) {
  RectTransform* c = content.Get();
  if (!c || !Scrolls(axis)) return;
  const Rect view = ViewBounds();
  const Rect bounds = ContentBounds();
  const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
  // The reverse of NormalizedPosition: 0.25 with 600 hidden puts the content's start 150 before
  // the view's.
  const float wanted_min = AxisOf(view.Min(), axis) - position * hidden;
  const float delta = wanted_min - AxisOf(bounds.Min(), axis);
  if (std::fabs(delta) <= kEpsilon) return;
  Vector2 anchored = c->AnchoredPosition();
  AxisRef(anchored, axis) += delta;
  SetContentPosition(anchored);
  // Otherwise a glide still running would carry the content away from the place just set.
  AxisRef(velocity_, axis) = 0;
}

// An axis with scrolling turned off keeps its present value, whatever the caller computed.
void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 now = c->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
  if (!content || !IsActiveAndEnabled()) return;
  pointer_start_ = PointerInView(pointer.position);
  content_start_ = content->AnchoredPosition();
  // Pressing and dragging a gliding content stops its glide.
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag, not from the last move, so the rubber effect doesn't
  // build up from call to call.
  Vector2 position = content_start_ + (PointerInView(pointer.position) - pointer_start_);
  // The bounds are those of the content where it is now, so the trial move is taken from its
  // present position.
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movement_type == MovementType::Elastic) {
    const Vector2 view = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis)
      if (AxisOf(offset, axis) != 0)
        AxisRef(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(view, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  // The velocity is kept: it is what Glide goes on with.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  HookScrollbar(nullptr);
}

void ScrollRect::LateUpdate() {
  // Checked each frame, so a scrollbar assigned later, or dropped by OnDisable, is hooked up
  // again.
  HookScrollbar(vertical_scrollbar.Get());
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Time::UnscaledDeltaTime();
  if (!dragging_ && dt > 0) Glide(dt);
  if (dragging_ && inertia && dt > 0) {
    const Vector2 moved = (c->AnchoredPosition() - previous_position_) / dt;
    // Blends towards the latest speed: at a dt of 0.02 it goes a fifth of the way. Holding still
    // before the release lets the speed fade, so the content isn't thrown.
    velocity_ = Vector2::Lerp(velocity_, moved, std::min(1.0f, dt * 10));
  }
  UpdateScrollbar();
  const Vector2 now = c->AnchoredPosition();
  if (now != previous_position_) onValueChanged.Invoke(NormalizedPosition());
  // Stores the position read before the handlers ran, so a move made by a handler is reported in
  // the next frame.
  previous_position_ = now;
}

void ScrollRect::Glide(float dt) {
  const Vector2 offset = CalculateOffset({});
  if (offset == Vector2{} && velocity_ == Vector2{}) return;
  const Vector2 start = content->AnchoredPosition();
  Vector2 position = start;
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = AxisRef(velocity_, axis);
    float& at = AxisRef(position, axis);
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (movement_type == MovementType::Elastic && AxisOf(offset, axis) != 0) {
      // The content's edge is drawn back to the view's; the velocity of the drag carries into the
      // spring.
      at = SmoothDamp(at, at + AxisOf(offset, axis), speed, elasticity, dt);
    } else if (inertia) {
      // The rate is the part of the speed left after one second, whatever the frame rate: at 0.1,
      // a speed of 1000 falls to 100.
      speed *= std::pow(deceleration_rate, dt);
      at += speed * dt;
    } else {
      speed = 0;
    }
    // The decay alone would never quite reach zero, and the early return above needs an exact
    // zero.
    if (std::fabs(speed) < 1) speed = 0;
  }
  // The content hasn't been moved yet, so the trial move is the whole step from `start`.
  if (movement_type == MovementType::Clamped) position += CalculateOffset(position - start);
  SetContentPosition(position);
}

void ScrollRect::UpdateScrollbar() {
  Scrollbar* bar = vertical_scrollbar.Get();
  if (!bar) return;
  const float view = ViewBounds().height;
  const float length = ContentBounds().height;
  const bool needed = length > view + 0.01f;
  if (vertical_scrollbar_visibility == ScrollbarVisibility::AutoHide &&
      bar->Owner().ActiveSelf() != needed)
    bar->Owner().SetActive(needed);
  // The handle's share of the bar: a view of 400 over a length of 1000 gives 0.4.
  bar->SetSize(length > 0 ? std::clamp(view / length, 0.0f, 1.0f) : 1.0f);
  // Set without notifying, or the bar would send the value back through OnScrollbarMoved as if the
  // user had moved it.
  bar->SetValueWithoutNotify(VerticalNormalizedPosition());
}

void ScrollRect::HookScrollbar(Scrollbar* bar) {
  // Makes the call from LateUpdate free of effect while the bar stays the same, so the handler
  // isn't added twice.
  if (bar == hooked_scrollbar_.Get()) return;
  const auto handler = Delegate<void(float)>::Bind(this, &ScrollRect::OnScrollbarMoved);
  if (Scrollbar* old = hooked_scrollbar_.Get()) old->onValueChanged.Remove(handler);
  if (bar) bar->onValueChanged.Add(handler);
  hooked_scrollbar_ = bar;
}

void ScrollRect::OnScrollbarMoved(float value) {
  SetVerticalNormalizedPosition(value);
}

}  // namespace Engine
