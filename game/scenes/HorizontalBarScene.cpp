/*
 * Assembles the pull-up level inside a LevelShell and opens it once everything is wired. The
 * controller is the hub: it receives Flumo and the bar as references, and the button's clicks
 * reach it through a bound handler. Flumo's animator runs on the controller that PullUpAnimations
 * supplies, while the effort bar gets an indicator component of its own. The shell must be built
 * first, because the world, the controls and the score origin all go through it.
 */
#include "game/scenes/HorizontalBarScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/WorldParts.h"
#include "game/horizontalbar/PullUpAnimations.h"
#include "game/horizontalbar/PullingUpController.h"
#include "game/indicators/BarIndicator.h"
#include "game/scenes/LevelControls.h"
#include "game/shell/LevelShell.h"

namespace {

constexpr float kFlumoX = 1.5f;
constexpr float kFloorCentreY = -3.9f;
// In front of Flumo: up, his chin goes over it.
constexpr int kBarOrder = 30;
constexpr Engine::Vector3 kScoreOrigin{0, 3.6f, 0};

void BuildGym(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "WeightLifting/background", &world, {}, "Background");
  WorldParts::Sprite("Floor", "WeightLifting/floor", &world, {0, kFloorCentreY, 0}, "Background",
                     1);
}

// Flumo stands on a spot of his own under the bar, so he can leave it to hang.
Engine::SceneObject& BuildFlumo(const LevelShell& level) {
  Engine::SceneObject& spot = Engine::SceneObject::Create("FlumoSpot", &level.World());
  spot.GetTransform().SetLocalPosition({kFlumoX, LevelShell::FLOOR_Y, 0});
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &spot.GetTransform());
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &spot.GetTransform());
  // The origin belongs to the spot, not to Flumo, so it stays 3.6 units above the floor at x 1.5
  // even while he is away from his spot on the bar.
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  flumo.AddComponent<Engine::Animator>().SetController(PullUpAnimations::Controller());
  return flumo;
}

}  // namespace

void HorizontalBarScene::Build() {
  LevelShell level = LevelShell::Build();
  BuildGym(level.World());
  Engine::SceneObject& bar =
      WorldParts::Sprite("HorizontalBar", "HorizontalBar/bar", &level.World(),
                         {kFlumoX, LevelShell::FLOOR_Y, 0}, "Game", kBarOrder)
          .Owner();
  // The bar shares Flumo's x and floor height but starts switched off; the controller holds the
  // reference through which it can be switched on.
  bar.SetActive(false);
  Engine::SceneObject& host = Engine::SceneObject::Create("PullingUpController", &level.World());
  auto& controller = host.AddComponent<PullingUpController>();
  controller.hero = &BuildFlumo(level);
  controller.horizontalBar = &bar;
  LevelControls::EffortBar(level).Owner().AddComponent<BarIndicator>();
  LevelControls::TapButton(
      level, "PullUpButton", "UI/button_pull_up",
      Engine::Event<>::Handler::Bind(&controller, &PullingUpController::PullUp_OnClick));
  level.Open();
}
