#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

class MapItem;

// Slides the main camera along the map strip: drags, swipes, the arrow buttons and the page dot,
// and taps on the items (found by a ray from the camera through the pointer).
class MapSlide : public Engine::Component {
 public:
  static constexpr float MOVE_DURATION = 0.4f;
  // Releases up to this long after the press are taps.
  static constexpr float TAP_SECONDS = 0.2f;
  // Drags that move the camera more than the first and less than the second are swipes.
  static constexpr float MIN_SWIPE = 0.4f;
  static constexpr float MAX_SWIPE = 7.0f;
  // The camera stops this far left of the centred item.
  static constexpr float CAMERA_OFFSET = 0.3f;
  // A tap on another open item slides to it first and opens it this much later (game time).
  static constexpr float OPEN_DELAY = 0.5f;

  Engine::Ref<Engine::Button> scrollLeft;
  Engine::Ref<Engine::Button> scrollRight;
  std::vector<Engine::Ref<Engine::SceneObject>> dotsBg;  // one page-dot place per item
  Engine::Ref<Engine::SceneObject> dot;

  // A new run: the next map shown is its first.
  static void ResetFirstOpen() { firstOpen = true; }

  static bool IsTap(double held_seconds);
  static bool IsSwipe(float camera_moved);
  // The index whose position is nearest to `camera_x`; the lower index on a tie.
  static int NearestItem(const std::vector<float>& positions, float camera_x);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LeftClickButton();
  void RightClickButton();
  void ChooseMapItem(int index);
  void ChooseMapItemInstantly(int index);

  int CurrentMapItemChosen() const { return currentMapItemChosen; }
  bool GameIsChosen() const { return gameIsChosen; }
  bool IsPossibleSlide() const { return isPossibleSlide; }

 private:
  static bool OverInterface();
  void Drag();
  void Press();
  void Release();
  void Tap();
  void TapOn(MapItem& item);
  void Swipe(float moved);
  void ChooseNearest();
  void ButtonsInteraction(int index);
  void BindArrows(bool bind);
  float Position(int index) const;
  int LastIndex() const;
  Engine::Transform& CameraTransform() const { return mainCamera->GetTransform(); }

  static bool firstOpen;

  Engine::Ref<Engine::Camera> mainCamera;
  int currentMapItemChosen = 0;
  bool draging = false;
  bool startedDraging = false;
  bool isPossibleSlide = true;
  bool isPossibleScrollingLeft = true;
  bool isPossibleScrollingRight = true;
  Engine::Vector3 positionOfCameraBeforeDrag;
  Engine::Vector3 lastClickedPosition;
  double clickTime = 0;
  bool doNotInteract = false;
  bool gameIsChosen = false;
};
