/*
 * Turns a pointer press into a hit on the punching bag outside five-plus mode. Start reads the
 * mode once; LevelUpdate then checks the press, the waiting icon and the on-screen controls, and
 * only after that casts a ray from the camera to find a HitZone.
 */
#include "game/kickboxing/PlayerControlller.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/kickboxing/AttackController.h"
#include "game/kickboxing/HitZone.h"
#include "game/progress/AppData.h"

void PlayerControlller::Start() {
  fivePlus_ = AppData::GetInstance().IsGameFivePlus();
  if (!fivePlus_ && fivePlusController) fivePlusController->SetActive(false);
}

void PlayerControlller::LevelUpdate() {
  if (fivePlus_ || !Engine::Input::PointerPressed()) return;
  const AttackController* controller = AttackController::GetInstance();
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!controller || !controller->IsPossibleClicking() || !camera) return;
  const Engine::Vector2 pointer = Engine::Input::PointerPosition();
  // A press on an on-screen control is the control's, not the bag's.
  Engine::RaycastResult over_ui;
  if (Engine::EventSystem::RaycastAll(pointer, over_ui)) return;
  const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(pointer), RAY_LENGTH);
  if (!hit) return;
  // The zone must sit on the collider's own object; a press on another collider does nothing.
  if (HitZone* zone = hit->collider->Owner().GetComponent<HitZone>()) zone->ExecuteHit();
}
