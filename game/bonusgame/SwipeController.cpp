/*
 * Turns a press and release of the pointer into at most one of four swipe events and shows an
 * arrow as a hint for the next swipe. Update remembers where the press began and, on release,
 * passes the end point to Read, which has Classify compare the two and raises the matching event.
 * Awake subscribes hints that point the opposite way, so a left swipe brings up the right arrow.
 */
#include "game/bonusgame/SwipeController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/LevelPause.h"

namespace {

// Only the first four children of the holder count as arrows when hiding them or looking for the
// one on show; a further child is left as it is.
constexpr int kArrows = 4;

}  // namespace

SwipeController::Swipe SwipeController::Classify(Engine::Vector2 press, Engine::Vector2 release,
                                                 float minimumOffset) {
  const float x0 = std::abs(press.x);
  const float y0 = std::abs(press.y);
  const float x1 = std::abs(release.x);
  const float y1 = std::abs(release.y);
  // Little vertical drift settles the swipe as horizontal or nothing. With an offset of 100, a
  // move of 60 right and 40 up is RIGHT, while 40 right and 40 up is NONE.
  if (std::abs(y1 - y0) < minimumOffset) {
    if (x1 > x0 + minimumOffset / 2) return Swipe::RIGHT;
    if (x1 < x0 - minimumOffset / 2) return Swipe::LEFT;
    return Swipe::NONE;
  }
  if (std::abs(x1 - x0) < minimumOffset) {
    // The vertical travel is already at least minimumOffset here, so for a positive offset these
    // tests only pick the direction.
    if (y1 > y0 + minimumOffset / 3) return Swipe::TOP;
    if (y1 < y0 - minimumOffset / 3) return Swipe::BOTTOM;
  }
  return Swipe::NONE;
}

// The hints come first, so the machine's own handlers, subscribed later, see the next arrow.
void SwipeController::Awake() {
  onSwipeLeft_ += Handler::Bind(this, &SwipeController::SwipeRightAnimation);
  onSwipeRight_ += Handler::Bind(this, &SwipeController::SwipeLeftAnimation);
  onSwipeTop_ += Handler::Bind(this, &SwipeController::SwipeBottomAnimation);
  onSwipeBottom_ += Handler::Bind(this, &SwipeController::SwipeTopAnimation);
}

void SwipeController::Update() {
  if (!isSwipeNeeded || LevelPause::Paused()) {
    // Forgetting the press means that a swipe begun before a pause, or before swipes were switched
    // off, is not completed by a later release.
    pressed_ = false;
    return;
  }
  const Engine::Vector2 pointer = Engine::Input::PointerPosition();
  if (Engine::Input::PointerPressed()) {
    Engine::RaycastResult over_ui;
    pressed_ = !Engine::EventSystem::RaycastAll(pointer, over_ui);
    mouseClickPosition_ = pointer;
  }
  if (Engine::Input::PointerReleased() && pressed_) {
    pressed_ = false;
    Read(pointer);
  }
}

void SwipeController::Read(Engine::Vector2 release) {
  mouseReleasePosition_ = release;
  switch (Classify(mouseClickPosition_, mouseReleasePosition_, minimumOffset)) {
    case Swipe::RIGHT:
      Engine::Log::Info("right");
      onSwipeRight_.Invoke();
      break;
    case Swipe::LEFT:
      Engine::Log::Info("left");
      onSwipeLeft_.Invoke();
      break;
    case Swipe::TOP:
      onSwipeTop_.Invoke();
      break;
    case Swipe::BOTTOM:
      onSwipeBottom_.Invoke();
      break;
    case Swipe::NONE:
      break;
  }
}

void SwipeController::Subscribe(TOLM::SafeEvent<>& event, Handler handler, bool subscribe) {
  if (subscribe)
    event += std::move(handler);
  else
    event -= handler;
}

void SwipeController::OnSwipeLeft(Handler handler, bool subscribe) {
  Subscribe(onSwipeLeft_, std::move(handler), subscribe);
}

void SwipeController::OnSwipeRight(Handler handler, bool subscribe) {
  Subscribe(onSwipeRight_, std::move(handler), subscribe);
}

void SwipeController::OnSwipeTop(Handler handler, bool subscribe) {
  Subscribe(onSwipeTop_, std::move(handler), subscribe);
}

void SwipeController::OnSwipeBottom(Handler handler, bool subscribe) {
  Subscribe(onSwipeBottom_, std::move(handler), subscribe);
}

void SwipeController::ShowArrow(int index) {
  ClearAllSwipeAnimations();
  // The arrows are already hidden at this point, so an index out of range leaves none of them on
  // show.
  if (!arrowsHolder || index < 0 || index >= arrowsHolder->GetTransform().ChildCount()) return;
  arrowsHolder->GetTransform().GetChild(index)->Owner().SetActive(true);
}

void SwipeController::ClearAllSwipeAnimations() {
  if (!arrowsHolder) return;
  Engine::Transform& holder = arrowsHolder->GetTransform();
  for (int i = 0; i < holder.ChildCount() && i < kArrows; ++i)
    holder.GetChild(i)->Owner().SetActive(false);
}

int SwipeController::ShownArrow() const {
  if (!arrowsHolder) return -1;
  const Engine::Transform& holder = arrowsHolder->GetTransform();
  for (int i = 0; i < holder.ChildCount() && i < kArrows; ++i)
    if (holder.GetChild(i)->Owner().ActiveSelf()) return i;
  return -1;
}
