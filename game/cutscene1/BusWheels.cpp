/*
 * Finds a bus's wheels among its children and turns them by a fixed angle a call, a full turn
 * taking 120 calls.
 */
#include "game/cutscene1/BusWheels.h"

namespace {

void TurnOne(const Engine::Ref<Engine::Transform>& wheel) {
  if (!wheel) return;
  Engine::Vector3 angles = wheel->LocalEulerAngles();
  angles.z -= BusWheels::TURN_PER_FRAME;
  wheel->SetLocalEulerAngles(angles);
}

}  // namespace

void BusWheels::Take(Engine::Transform& bus) {
  // A missing child leaves its reference empty, which TurnOne skips.
  leftWheel = bus.ChildCount() > 0 ? bus.GetChild(0) : nullptr;
  rightWheel = bus.ChildCount() > 1 ? bus.GetChild(1) : nullptr;
}

void BusWheels::Turn() const {
  TurnOne(leftWheel);
  TurnOne(rightWheel);
}
