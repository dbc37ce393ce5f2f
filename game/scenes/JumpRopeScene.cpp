/*
 * Assembles the jump-rope level inside a LevelShell: the park, Flumo with his rope, the effort bar
 * and the jump button. RopeJumpProcess sits on an object of its own, holds the reference to Flumo
 * and receives the button's clicks, while Flumo's animator runs on the controller from
 * RopeAnimations. The shell is built first because it supplies the world and the controls, and it
 * is opened last, when the process has its hero and its button.
 */
#include "game/scenes/JumpRopeScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/WorldParts.h"
#include "game/indicators/RopeJumpIndicator.h"
#include "game/jumprope/RopeAnimations.h"
#include "game/jumprope/RopeJumpProcess.h"
#include "game/scenes/LevelControls.h"
#include "game/shell/LevelShell.h"

namespace {

constexpr float kFlumoX = 0.8f;
constexpr float kGroundCentreY = -3.9f;
// Over the legs (order 2), under the body and head (5, 10): seen under the feet and over the head.
constexpr int kRopeOrder = 3;
constexpr Engine::Vector3 kScoreOrigin{0, 3.2f, 0};

void BuildPark(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "JumpRope/background", &world, {}, "Background");
  WorldParts::Sprite("Ground", "JumpRope/ground", &world, {0, kGroundCentreY, 0}, "Background", 1);
}

// Flumo stands on a spot of his own, so his skips can lift his root off it.
Engine::SceneObject& BuildFlumo(const LevelShell& level) {
  Engine::SceneObject& spot = Engine::SceneObject::Create("FlumoSpot", &level.World());
  spot.GetTransform().SetLocalPosition({kFlumoX, LevelShell::FLOOR_Y, 0});
  // The shadow is a child of the spot, so it stays on the ground when a skip lifts Flumo's root;
  // order -10 keeps it behind the rope at order 3.
  WorldParts::Sprite("Shadow", "JumpRope/shadow", &spot.GetTransform(), {}, "Game", -10);
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &spot.GetTransform());
  Engine::Transform& body = flumo.GetTransform();
  // The rope hangs from Flumo's own root, so it rises with him, unlike the shadow and the score
  // origin, which stay with the spot.
  WorldParts::Sprite("rope", "JumpRope/rope", &body, RopeAnimations::ROPE_HANDS, "Game",
                     kRopeOrder);
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &spot.GetTransform());
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  flumo.AddComponent<Engine::Animator>().SetController(RopeAnimations::Controller());
  return flumo;
}

}  // namespace

void JumpRopeScene::Build() {
  LevelShell level = LevelShell::Build();
  BuildPark(level.World());
  Engine::SceneObject& host = Engine::SceneObject::Create("RopeJumpProcess", &level.World());
  auto& process = host.AddComponent<RopeJumpProcess>();
  process.hero = &BuildFlumo(level);
  Engine::Image& fill = LevelControls::EffortBar(level);
  fill.Owner().AddComponent<RopeJumpIndicator>();
  LevelControls::TapButton(
      level, "JumpButton", "UI/button_jump",
      Engine::Event<>::Handler::Bind(&process, &RopeJumpProcess::PressButton_OnClick));
  level.Open();
}
