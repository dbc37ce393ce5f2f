/*
 * Turns pointer gestures and arrow clicks into camera moves along the map strip, and taps into
 * level starts. Update follows one press at a time: Press notes the time and the camera's place,
 * Drag moves the camera while the pointer is held, and Release sorts the gesture into tap, swipe
 * or neither. Slides to an item go through ChooseMapItem, which updates the index, the arrows and
 * the dot before it tweens the camera. Input is shut out by doNotInteract during an arrow's slide
 * and by gameIsChosen while a level is being opened.
 */
#include "game/map/MapSlide.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/common/MusicLoop.h"
#include "game/map/MapItem.h"
#include "game/map/MapItemsController.h"
#include "game/progress/AppData.h"
#include "game/shell/Score.h"

namespace {

// Screen pixels of pointer travel become world units of camera travel at this rate.
constexpr float kDragRate = 0.5f;
// Frame times add up in floating point; a release on the tap limit's frame is still a tap.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// Static, so it outlives the component and tells the first map of a run from later ones.
bool MapSlide::firstOpen = true;

bool MapSlide::IsTap(double held_seconds) {
  return held_seconds <= TAP_SECONDS + kTimeTolerance;
}

// Both limits are excluded. A camera move of -1.5 is a swipe, while 0.4 is too short and 8 too
// long; those two settle on the nearest item.
bool MapSlide::IsSwipe(float camera_moved) {
  const float distance = std::abs(camera_moved);
  return distance > MIN_SWIPE && distance < MAX_SWIPE;
}

// With positions 0, 5, 10 and the camera at 6, the distances are 6, 1 and 4, so the result is 1.
// An empty list gives 0.
int MapSlide::NearestItem(const std::vector<float>& positions, float camera_x) {
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(positions.size()); ++i)
    if (std::abs(camera_x - positions[i]) < std::abs(camera_x - positions[nearest])) nearest = i;
  return nearest;
}

void MapSlide::Start() {
  mainCamera = Engine::Camera::Main();
  BindArrows(true);
  if (scrollLeft) scrollLeft->SetInteractable(false);
  if (Score* score = Score::GetInstance()) score->SetEarnedGameScore();
  MusicLoop::EnsurePlaying();
  const GameScenes played = AppData::GetInstance().GetCurrentGameScene();
  // Later maps centre on the item after the one last played: a stored level 3 gives slot 4. The
  // min below holds the result at the last slot.
  int index = static_cast<int>(played) + (firstOpen ? 0 : 1);
  if (played == GameScenes::SECOND_CUT_SCENE) index = 0;
  firstOpen = false;
  // LastIndex is -1 without a strip or with an empty one; the test keeps Position from being asked
  // for a slot that is not there.
  if (mainCamera && LastIndex() >= 0) ChooseMapItemInstantly(std::min(index, LastIndex()));
}

void MapSlide::OnDestroy() {
  BindArrows(false);
}

void MapSlide::BindArrows(bool bind) {
  const auto left = Engine::Delegate<void()>::Bind(this, &MapSlide::LeftClickButton);
  const auto right = Engine::Delegate<void()>::Bind(this, &MapSlide::RightClickButton);
  if (scrollLeft) bind ? scrollLeft->onClick.Add(left) : scrollLeft->onClick.Remove(left);
  if (scrollRight) bind ? scrollRight->onClick.Add(right) : scrollRight->onClick.Remove(right);
}

// The order matters: Drag comes before Press, so a new press is first dragged one frame later, and
// Release comes last, so a press and release within one frame still make a tap.
void MapSlide::Update() {
  if (!mainCamera || doNotInteract || gameIsChosen) return;
  if (draging && Engine::Input::PointerHeld()) Drag();
  // A press on the interface (a greyed arrow, the counter) belongs to it, not to the world.
  if (Engine::Input::PointerPressed() && !OverInterface()) Press();
  // A release whose press the map did not take (an arrow took it) is not the map's.
  if (draging && Engine::Input::PointerReleased()) Release();
}

void MapSlide::Drag() {
  const Engine::Vector2 pointer = Engine::Input::PointerPosition();
  const Engine::Vector3 current{pointer.x, pointer.y, 0};
  // The first drag frame takes the pointer's present place as its reference, which makes its
  // change 0 and avoids a jump from the previous gesture's last point.
  if (startedDraging) {
    lastClickedPosition = current;
    startedDraging = false;
  }
  // Moving the pointer left moves the camera right. From 400 to 380 the change is 10, and with a
  // frame time of 0.02 the Lerp below covers 0.2 of it.
  const float change = (lastClickedPosition.x - current.x) * kDragRate;
  // The two flags were set at the end of the previous drag frame, so the camera can pass an end by
  // one step before it is held; dragging back stays possible.
  const bool blocked =
      (change < 0 && !isPossibleScrollingLeft) || (change > 0 && !isPossibleScrollingRight);
  Engine::Transform& camera = CameraTransform();
  if (!blocked) {
    const Engine::Vector3 at = camera.Position();
    // The clamp keeps a frame longer than a second from carrying the camera past its goal.
    const float t = std::clamp(Engine::Time::DeltaTime(), 0.0f, 1.0f);
    camera.SetPosition(Engine::Vector3::Lerp(at, {at.x + change, at.y, at.z}, t));
  }
  const float x = camera.Position().x;
  isPossibleScrollingLeft = x > Position(0);
  isPossibleScrollingRight = x < Position(LastIndex());
  lastClickedPosition = current;
}

bool MapSlide::OverInterface() {
  Engine::RaycastResult hit;
  return Engine::EventSystem::RaycastAll(Engine::Input::PointerPosition(), hit);
}

void MapSlide::Press() {
  draging = true;
  startedDraging = true;
  clickTime = Engine::Time::TimeSinceStart();
  positionOfCameraBeforeDrag = CameraTransform().Position();
}

void MapSlide::Release() {
  draging = false;
  // Time alone decides a tap; the distance counts only for longer presses.
  if (IsTap(Engine::Time::TimeSinceStart() - clickTime)) {
    Tap();
    return;
  }
  // This is the camera's travel, not the pointer's, so a drag held back at an end counts as little
  // or no movement.
  const float moved = CameraTransform().Position().x - positionOfCameraBeforeDrag.x;
  if (IsSwipe(moved))
    Swipe(moved);
  else
    ChooseNearest();
}

void MapSlide::Tap() {
  const auto hit =
      Engine::Physics::Raycast(mainCamera->ScreenPointToRay(Engine::Input::PointerPosition()));
  if (!hit) return;
  if (MapItem* item = hit->collider->Owner().GetComponent<MapItem>()) TapOn(*item);
}

void MapSlide::TapOn(MapItem& item) {
  const MapItemsController* strip = MapItemsController::GetInstance();
  const MapItem* centred = strip ? strip->GetMapItem(currentMapItemChosen) : nullptr;
  // A locked item also takes this path: MapItem::OnClick returns false for it, so gameIsChosen
  // stays false and the map goes on taking input.
  if (!item.ItemOpened() || (centred && centred->sceneType == item.sceneType)) {
    gameIsChosen = item.OnClick();
    return;
  }
  // The level number serves as the slot index here, so the strip has to be in level order.
  ChooseMapItem(static_cast<int>(item.sceneType));
  // Set before the delay so that no drag, tap or arrow interferes while the level waits to open.
  // The slide takes 0.4 seconds and the opening comes at 0.5, after the camera has arrived.
  gameIsChosen = true;
  // The call runs later, when the item or the map may be gone, so both are held as Refs and tested
  // before use.
  const Engine::Ref<MapItem> chosen(item);
  const Engine::Ref<MapSlide> self(this);
  Engine::Tweens::DelayedCall(OPEN_DELAY, [chosen, self] {
    // A refused switch leaves the map usable again.
    const bool accepted = chosen && chosen->OnClick();
    if (self && !accepted) self->gameIsChosen = false;
  }).SetTarget(*this);
}

void MapSlide::Swipe(float moved) {
  // A swipe released during a slide is dropped, and the running slide carries on to its item.
  if (!isPossibleSlide) return;
  // A camera that moved left goes to the previous item, one that moved right to the next. At
  // either end, where there is no neighbour, it settles on the nearest.
  if (moved < 0 && currentMapItemChosen > 0)
    ChooseMapItem(currentMapItemChosen - 1);
  else if (moved > 0 && currentMapItemChosen < LastIndex())
    ChooseMapItem(currentMapItemChosen + 1);
  else
    ChooseNearest();
}

void MapSlide::ChooseNearest() {
  if (const MapItemsController* strip = MapItemsController::GetInstance())
    ChooseMapItem(NearestItem(strip->GetItemsPosition(), CameraTransform().Position().x));
}

void MapSlide::ChooseMapItem(int index) {
  // Swipes stay shut out until the tween's completion sets this back. The same completion clears
  // doNotInteract, which the arrow handlers raise before they call this method.
  isPossibleSlide = false;
  ButtonsInteraction(index);
  currentMapItemChosen = index;
  Engine::Transform& camera = CameraTransform();
  // A slide that is still running gives way to the new one.
  Engine::Tweens::KillTarget(camera);
  const Engine::Ref<MapSlide> self(this);
  Engine::TransformTweens::MoveX(camera, Position(index) - CAMERA_OFFSET, MOVE_DURATION)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([self] {
        if (!self) return;
        self->doNotInteract = false;
        self->isPossibleSlide = true;
      });
}

void MapSlide::ChooseMapItemInstantly(int index) {
  Engine::Transform& camera = CameraTransform();
  const Engine::Vector3 at = camera.Position();
  camera.SetPosition({Position(index) - CAMERA_OFFSET, at.y, at.z});
  // The camera is already in place; this call sets the index, arrows and dot, and its tween ends
  // where it starts.
  ChooseMapItem(index);
}

void MapSlide::ButtonsInteraction(int index) {
  if (!AppData::GetInstance().IsGameFivePlus()) {
    if (scrollLeft) scrollLeft->SetInteractable(index != 0);
    if (scrollRight) scrollRight->SetInteractable(index != LastIndex());
  }
  // With fewer dot places than items, the dot stays where it was for the items beyond them.
  if (dot && index < static_cast<int>(dotsBg.size()) && dotsBg[index])
    dot->GetTransform().SetPosition(dotsBg[index]->GetTransform().Position());
}

void MapSlide::LeftClickButton() {
  if (currentMapItemChosen == 0 || doNotInteract || gameIsChosen) return;
  // Ends a drag in progress, so that its release is not read as a tap or swipe on top of the
  // arrow's slide.
  draging = false;
  doNotInteract = true;
  ChooseMapItem(currentMapItemChosen - 1);
  // ChooseMapItem has already stored the new index, so this tests the item being slid to, not the
  // one left.
  if (currentMapItemChosen == 0 && scrollLeft) scrollLeft->SetInteractable(false);
  if (scrollRight && !scrollRight->Interactable()) scrollRight->SetInteractable(true);
}

void MapSlide::RightClickButton() {
  if (currentMapItemChosen == LastIndex() || doNotInteract || gameIsChosen) return;
  draging = false;
  doNotInteract = true;
  ChooseMapItem(currentMapItemChosen + 1);
  if (currentMapItemChosen == LastIndex() && scrollRight) scrollRight->SetInteractable(false);
  if (scrollLeft && !scrollLeft->Interactable()) scrollLeft->SetInteractable(true);
}

float MapSlide::Position(int index) const {
  const MapItemsController* strip = MapItemsController::GetInstance();
  return strip ? strip->GetMapItemPosition(index) : 0.0f;
}

int MapSlide::LastIndex() const {
  const MapItemsController* strip = MapItemsController::GetInstance();
  return strip ? strip->GetMapItemsCount() - 1 : -1;
}
