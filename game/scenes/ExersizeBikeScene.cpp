/*
 * Puts together the exercise bike level: the gym, Flumo with his bike and crank, the
 * GameController, and two pedal buttons that report to it. The controller is created first and
 * then given its hero and pedals; the level is opened when those are in place.
 */
#include "game/scenes/ExersizeBikeScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/WorldParts.h"
#include "game/exercisebike/BikeAnimations.h"
#include "game/exercisebike/GameController.h"
#include "game/indicators/PedalController.h"
#include "game/scenes/LevelControls.h"
#include "game/shell/LevelShell.h"

namespace {

constexpr float kFlumoX = -0.6f;
constexpr float kFloorCentreY = -3.9f;
// The bike behind Flumo; the crank over his legs (order 2), under his body (5).
constexpr int kBikeOrder = -5;
// In front of the bike at -5 as well, so the crank shows between Flumo's legs and his body.
constexpr int kCrankOrder = 3;
constexpr Engine::Vector3 kScoreOrigin{0, 4, 0};
constexpr Engine::Vector2 kLeftPedal{-400, 150};
constexpr Engine::Vector2 kRightPedal{-170, 150};

void BuildGym(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "WeightLifting/background", &world, {}, "Background");
  WorldParts::Sprite("Floor", "WeightLifting/floor", &world, {0, kFloorCentreY, 0}, "Background",
                     1);
}

// Flumo on a spot of his own beside the bike, so he can climb on it.
Engine::SceneObject& BuildFlumo(const LevelShell& level) {
  // The spot stands still on the floor and carries the bike and the score origin, so neither moves
  // when Flumo's rig does.
  Engine::SceneObject& spot = Engine::SceneObject::Create("FlumoSpot", &level.World());
  spot.GetTransform().SetLocalPosition({kFlumoX, LevelShell::FLOOR_Y, 0});
  WorldParts::Sprite("Bike", "ExerciseBike/bike", &spot.GetTransform(), {}, "Game", kBikeOrder);
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &spot.GetTransform());
  // Unlike the bike, the crank is a child of the rig. Its place comes from BikeAnimations, which
  // keeps it in line with the clips.
  WorldParts::Sprite("crank", "ExerciseBike/crank", &flumo.GetTransform(), BikeAnimations::CRANK,
                     "Game", kCrankOrder);
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &spot.GetTransform());
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  flumo.AddComponent<Engine::Animator>().SetController(BikeAnimations::Controller());
  return flumo;
}

// One builder for both sides: left picks the name, sprite, handler and place together, so a pedal
// cannot end up with the other's click.
PedalController& BuildPedal(const LevelShell& level, GameController& game, bool left) {
  Engine::SceneObject& button = LevelControls::TapButton(
      level, left ? "LeftPedal" : "RightPedal",
      left ? "UI/button_pedal_left" : "UI/button_pedal_right",
      Engine::Event<>::Handler::Bind(
          &game, left ? &GameController::ClickLeftPedal : &GameController::ClickRightPedal),
      left ? kLeftPedal : kRightPedal);
  return button.AddComponent<PedalController>();
}

}  // namespace

void ExersizeBikeScene::Build() {
  LevelShell level = LevelShell::Build();
  BuildGym(level.World());
  Engine::SceneObject& host = Engine::SceneObject::Create("GameController", &level.World());
  // Must exist before the pedals, because their tap handlers are bound to its address.
  auto& game = host.AddComponent<GameController>();
  game.hero = &BuildFlumo(level);
  // The index and the flag have to agree: LEFT goes with true.
  game.pedals[GameController::LEFT] = &BuildPedal(level, game, true);
  game.pedals[GameController::RIGHT] = &BuildPedal(level, game, false);
  level.Open();
}
