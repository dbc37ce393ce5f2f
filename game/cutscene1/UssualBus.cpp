/*
 * Sets the cottage bus rocking on Start and turns its wheels while its own static flag, separate
 * from MoveBus's, is set.
 */
#include "game/cutscene1/UssualBus.h"

#include "engine/tween/TransformTweens.h"

void UssualBus::Start() {
  moving = true;
  wheels_.Take(GetTransform());
  Engine::TransformTweens::ShakePosition(GetTransform(), SHAKE_DURATION,
                                         {SHAKE_STRENGTH, SHAKE_STRENGTH, 0}, 1, 90, false);
}

void UssualBus::LevelUpdate() {
  if (moving) wheels_.Turn();
}
