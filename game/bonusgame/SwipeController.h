#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "foundation/SafeEvent.h"

// Reads swipes of the primary pointer while isSwipeNeeded: a quick press-and-release classified
// by how far it went, with an arrow that shows the swipe expected next. A horizontal swipe needs
// more than half of minimumOffset sideways and less than minimumOffset of vertical drift; a
// vertical one at least minimumOffset up or down and less than minimumOffset sideways. Swipes
// are ignored while the game is paused and when the press lands on an interface element (the
// dimmer of a switch between machines among them).
class SwipeController : public Engine::Component {
 public:
  using Handler = TOLM::SafeEvent<>::Handler;
  enum Arrow { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };
  enum class Swipe { NONE, LEFT, RIGHT, TOP, BOTTOM };

  float minimumOffset = 100;
  bool isSwipeNeeded = false;
  // Children 0 left, 1 right, 2 top, 3 bottom.
  Engine::Ref<Engine::SceneObject> arrowsHolder;

  // Press and release positions in screen pixels.
  static Swipe Classify(Engine::Vector2 press, Engine::Vector2 release, float minimumOffset);

  void OnSwipeLeft(Handler handler, bool subscribe = true);
  void OnSwipeRight(Handler handler, bool subscribe = true);
  void OnSwipeTop(Handler handler, bool subscribe = true);
  void OnSwipeBottom(Handler handler, bool subscribe = true);

  void ShowArrow(int index);
  void ClearAllSwipeAnimations();
  void SwipeLeftAnimation() { ShowArrow(LEFT); }
  void SwipeRightAnimation() { ShowArrow(RIGHT); }
  void SwipeTopAnimation() { ShowArrow(TOP); }
  void SwipeBottomAnimation() { ShowArrow(BOTTOM); }
  // The arrow on show, or -1.
  int ShownArrow() const;

  void Awake() override;
  void Update() override;

 private:
  static void Subscribe(TOLM::SafeEvent<>& event, Handler handler, bool subscribe);
  void Read(Engine::Vector2 release);

  Engine::Vector2 mouseClickPosition_;
  Engine::Vector2 mouseReleasePosition_;
  bool pressed_ = false;
  TOLM::SafeEvent<> onSwipeLeft_;
  TOLM::SafeEvent<> onSwipeRight_;
  TOLM::SafeEvent<> onSwipeTop_;
  TOLM::SafeEvent<> onSwipeBottom_;
};
