#include "game/scenes/RunningScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/WorldParts.h"
#include "game/running/HeroController.h"
#include "game/running/RunnerAnimations.h"
#include "game/running/TreadmillBelt.h"
#include "game/shell/LevelShell.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float kFloorCentreY = -3.9f;
// The treadmill's art (tools/art/running.py): its centre, the belt's top, its rear roller and
// where it goes under the motor hood.
constexpr Vector3 kTreadmillCentre{0.0f, -1.5f, 0};
constexpr float kBeltTop = -2.1f;
constexpr float kBeltRear = -4.75f;
constexpr float kBeltFront = 3.2f;
constexpr float kMarkSpacing = 0.75f;
// The marks run along the middle of the belt's edge, just under its top.
constexpr float kMarkDepth = -0.09f;
// Flumo starts here, START_OFFSET in front of the controller's object.
constexpr float kRunnerX = -2.0f;
constexpr float kRearBound = -4.3f;
constexpr float kFrontBound = 3.3f;
constexpr Vector3 kScoreOrigin{0, 3.2f, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kRunButtonPlace{-135, 125};

void BuildGym(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "Running/background", &world, {}, "Background");
  WorldParts::Sprite("Floor", "Running/floor", &world, {0, kFloorCentreY, 0}, "Background", 1);
}

void BuildTreadmill(Engine::Transform& world) {
  WorldParts::Sprite("Treadmill", "Running/treadmill", &world, kTreadmillCentre, "Game", -10);
  Engine::SceneObject& belt = Engine::SceneObject::Create("Belt", &world);
  belt.GetTransform().SetLocalPosition({0, kBeltTop, 0});
  auto& marks = belt.AddComponent<TreadmillBelt>();
  marks.rear = kBeltRear;
  marks.front = kBeltFront;
  for (float x = kBeltRear; x < kBeltFront; x += kMarkSpacing)
    marks.marks.emplace_back(&WorldParts::Sprite("BeltMark", "Running/belt_mark",
                                                 &belt.GetTransform(), {x, kMarkDepth, 0}, "Game",
                                                 -9)
                                  .Owner());
}

// Flumo is the object the game moves; his rig and its animator are under him, so the clips can
// lift and drop the whole rig while the game carries him along the belt.
Engine::SceneObject& BuildFlumo(const LevelShell& level, Engine::Transform& runner) {
  Engine::SceneObject& flumo = Engine::SceneObject::Create("Flumo", &runner);
  Engine::Transform& body = flumo.GetTransform();
  body.SetLocalPosition({HeroController::START_OFFSET, 0, 0});
  Engine::SceneObject& rig = CharacterRig::Build("Flumo", &body);
  rig.SetName("FlumoRig");
  rig.AddComponent<Engine::Animator>().SetController(RunnerAnimations::Controller());
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &body);
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  return flumo;
}

Engine::SceneObject& BuildRunButton(Engine::RectTransform& controls, HeroController& runner) {
  Engine::Image& picture =
      MenuUi::Picture("RunButton", "UI/button_run", controls, kBottomRight, kRunButtonPlace);
  auto& button = picture.Owner().AddComponent<Engine::Button>();
  button.onClick.Add(Engine::Event<>::Handler::Bind(&runner, &HeroController::Run));
  return picture.Owner();
}

}  // namespace

void RunningScene::Build() {
  LevelShell level = LevelShell::Build();
  BuildGym(level.World());
  BuildTreadmill(level.World());
  Engine::SceneObject& host = Engine::SceneObject::Create("HeroController", &level.World());
  host.GetTransform().SetLocalPosition({kRunnerX, kBeltTop, 0});
  auto& runner = host.AddComponent<HeroController>();
  runner.trainer = &level.Trainer();
  runner.leftBound = kRearBound;
  runner.rightBound = kFrontBound;
  runner.hero = &BuildFlumo(level, host.GetTransform());
  Engine::SceneObject& button = BuildRunButton(level.Controls(), runner);
  runner.runButton = &button;
  level.HideOnEnd(button);
  level.Open();
}
