/*
 * Sets up either the single level or the whole game, and plays it by tapping where things appear
 * on screen. LiftTheBarbell brings the round to the lift; Balance then waits for the walk and
 * steers.
 */
#include "tests/game/weightlifting/WeightLiftingFixture.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/StartupInitializers.h"
#include "game/GameSetup.h"
#include "game/scenes/WeightLiftingScene.h"
#include "game/weightlifting/WeightLiftProcess.h"

WeightLiftingFixture::WeightLiftingFixture(bool whole_game) {
  if (!whole_game) {
    AddLevel(WeightLiftingScene::kName, &WeightLiftingScene::Build);
    return;
  }
  // Empties the list of initializers before the game is set up, so that nothing registered earlier
  // runs along with it.
  Engine::StartupInitializers::Clear();
  SetUpGame(harness.GetRuntime());
}

WeightLiftProcess& WeightLiftingFixture::Process() {
  return *WeightLiftProcess::GetInstance();
}

Engine::Vector2 WeightLiftingFixture::ScreenPointOf(float world_x, float world_y) {
  return Engine::Camera::Main()->WorldToScreenPoint({world_x, world_y, 0}).XY();
}

bool WeightLiftingFixture::LiftTheBarbell() {
  // The button vanishing is the sign that the bar was full. Forty taps are the limit.
  for (int tap = 0; tap < 40 && Find("LiftButton").ActiveSelf(); ++tap) TapLiftButton();
  return !Find("LiftButton").ActiveSelf();
}

void WeightLiftingFixture::Balance(double seconds) {
  harness.RunUntil([] { return Process().IsMoving(); }, 5 * 60);
  const float middle = (Find("BoundLeft").GetTransform().Position().x +
                        Find("BoundRight").GetTransform().Position().x) /
                       2;
  for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
    const float x = HeroX();
    // Taps only when he is over one unit off the middle and still heading outwards. With the
    // middle at 0, at x = 1.5 walking right, the tap goes to -0.5 and turns him.
    if (x > middle + 1 && Process().IsMovingRight())
      harness.Tap(ScreenPointOf(x - 2, 0));
    else if (x < middle - 1 && Process().IsMovingLeft())
      harness.Tap(ScreenPointOf(x + 2, 0));
    else
      harness.RunFrames(1);
  }
}
