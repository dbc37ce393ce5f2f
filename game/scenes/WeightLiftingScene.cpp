/*
 * Assembles the weight-lifting level on top of a LevelShell: the gym, the two bounds, Flumo with
 * his barbell, the effort bar and the lift button. WeightLiftProcess is the hub: it is created
 * before the parts it works with, and the builders either fill its fields or return objects that
 * Build stores in it. Taps on the lift button go straight to that process. The shell is opened
 * last, when the process has all its references.
 */
#include "game/scenes/WeightLiftingScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/WorldParts.h"
#include "game/scenes/LevelControls.h"
#include "game/shell/LevelShell.h"
#include "game/weightlifting/BarbellAnimations.h"
#include "game/weightlifting/WeightIndicator.h"
#include "game/weightlifting/WeightLiftProcess.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Midway between the bounds, (-3.6 + 4.8) / 2 = 0.6, which leaves 4.2 units on either side; move a
// bound and this needs to move too.
constexpr float kFlumoX = 0.6f;
constexpr float kLeftBound = -3.6f;
constexpr float kRightBound = 4.8f;
constexpr float kFloorCentreY = -3.9f;
// Between the arms (order 1) and the body (5): the hands grip it, the head hides its middle.
constexpr int kBarbellOrder = 4;
// Far above the barbell's 4 and the body's 5, so the marks are drawn in front of Flumo.
constexpr int kMarkOrder = 40;
constexpr Vector3 kMarkLeft{-2.1f, 1.3f, 0};
constexpr Vector3 kMarkRight{2.1f, 1.3f, 0};
constexpr Vector3 kScoreOrigin{0, 3.2f, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr float kLiftButtonScale = 1.1f;
constexpr Vector3 kBounce{0.12f, 0.12f, 0};
constexpr float kBounceDuration = 0.25f;

void BuildGym(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "WeightLifting/background", &world, {}, "Background");
  WorldParts::Sprite("Floor", "WeightLifting/floor", &world, {0, kFloorCentreY, 0}, "Background",
                     1);
}

GameBounds BuildBounds(Engine::Transform& world) {
  GameBounds bounds;
  bounds.left = &WorldParts::Sprite("BoundLeft", "WeightLifting/bound_left", &world,
                                    {kLeftBound, LevelShell::FLOOR_Y, 0}, "Game", -5)
                     .Owner();
  bounds.right = &WorldParts::Sprite("BoundRight", "WeightLifting/bound_right", &world,
                                     {kRightBound, LevelShell::FLOOR_Y, 0}, "Game", -5)
                      .Owner();
  return bounds;
}

// Flumo with the barbell on the floor in front of him and the two direction marks beside him.
Engine::SceneObject& BuildFlumo(const LevelShell& level, WeightLiftProcess& process) {
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &level.World());
  Engine::Transform& body = flumo.GetTransform();
  body.SetLocalPosition({kFlumoX, LevelShell::FLOOR_Y, 0});
  // A child of the body, so it travels with Flumo; its resting place comes from BarbellAnimations,
  // which also supplies his controller.
  WorldParts::Sprite("barbell", "WeightLifting/barbell", &body, BarbellAnimations::BAR_ON_FLOOR,
                     "Game", kBarbellOrder);
  process.arrows[0] =
      &WorldParts::Sprite("MarkLeft", "UI/swipe_left", &body, kMarkLeft, "Game", kMarkOrder)
           .Owner();
  process.arrows[1] =
      &WorldParts::Sprite("MarkRight", "UI/swipe_right", &body, kMarkRight, "Game", kMarkOrder)
           .Owner();
  // Both marks start hidden. The loop follows the stored pointers, so it has to come after both
  // slots are filled.
  for (const auto& mark : process.arrows) mark->SetActive(false);
  // Also under the body, so the score's origin stays 3.2 units above Flumo's feet wherever he
  // moves.
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &body);
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  flumo.AddComponent<Engine::Animator>().SetController(BarbellAnimations::Controller());
  return flumo;
}

// The effort bar on the right, filling from the bottom.
// A big button under the bar; every tap gives it a little bounce.
Engine::SceneObject& BuildLiftButton(Engine::RectTransform& controls, WeightLiftProcess& process) {
  Engine::Image& picture = MenuUi::Picture("LiftButton", "UI/button_lift", controls, kBottomRight,
                                           {-170, 150}, kLiftButtonScale);
  auto& button = picture.Owner().AddComponent<Engine::Button>();
  button.onClick.Add(
      Engine::Event<>::Handler::Bind(&process, &WeightLiftProcess::LiftUpBarbell_OnClick));
  Engine::Transform& transform = picture.GetTransform();
  // The capture refers to the button's transform itself, not to the local name, so the handler
  // still works after this function returns, for as long as the button exists.
  button.onClick.Add([&transform] {
    // Ends a bounce still running before the next begins; with quick taps, punches would otherwise
    // pile up on a scale caught halfway.
    Engine::Tweens::KillTarget(transform, true);
    Engine::TransformTweens::PunchScale(transform, kBounce, kBounceDuration);
  });
  return picture.Owner();
}

}  // namespace

void WeightLiftingScene::Build() {
  LevelShell level = LevelShell::Build();
  BuildGym(level.World());
  Engine::SceneObject& host = Engine::SceneObject::Create("WeightLiftProcess", &level.World());
  auto& process = host.AddComponent<WeightLiftProcess>();
  process.trainer = &level.Trainer();
  process.gameBounds = BuildBounds(level.World());
  // The process goes in as well because BuildFlumo stores the two marks in its arrows.
  process.hero = &BuildFlumo(level, process);
  LevelControls::EffortBar(level).Owner().AddComponent<WeightIndicator>();
  Engine::SceneObject& lift = BuildLiftButton(level.Controls(), process);
  // The same button goes to two owners of its visibility: the process through liftingUpUI, and the
  // shell through HideOnEnd.
  process.liftingUpUI = &lift;
  level.HideOnEnd(lift);
  level.Open();
}
