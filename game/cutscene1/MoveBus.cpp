/*
 * Starts the road bus rattling, sets the moving flag that the scenery reads too, and gives the
 * holder the point for the camera's flight.
 */
#include "game/cutscene1/MoveBus.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/cutscene1/EventsHolder.h"

void MoveBus::Start() {
  EventsHolder* holder = EventsHolder::GetInstance();
  if (holder) holder->PlayBusAudio(EventsHolder::ROAD_SOUND);
  moving = true;
  wheels_.Take(GetTransform());
  Engine::TransformTweens::ShakePosition(GetTransform(), SHAKE_DURATION,
                                         {SHAKE_STRENGTH, SHAKE_STRENGTH, 0}, 1, 90, false);
  // Only x and y come from the bus; z stays the camera's own, so the target lies at its present
  // depth.
  const Engine::Vector3 at = GetTransform().Position();
  const Engine::Camera* camera = Engine::Camera::Main();
  const float z = camera ? camera->GetTransform().Position().z : EventsHolder::CAMERA_Z;
  if (holder) holder->FlyToBus({at.x, at.y, z});
}

void MoveBus::LevelUpdate() {
  if (moving) wheels_.Turn();
}
