#include "game/scenes/TireRunningScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/WorldParts.h"
#include "game/indicators/PedalController.h"
#include "game/shell/LevelShell.h"
#include "game/tirerunning/JumpingProcess.h"
#include "game/tirerunning/TireAnimations.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float kTileWidth = 24;
// The lane of tires runs high on the field, so the buttons below never hide a place.
constexpr float kLaneY = -1.7f;
// The ground's top edge is 0.55 units above the lane, its sprite 4.2 units tall.
constexpr float kGroundCentreY = kLaneY + 0.55f - 2.1f;
// On the grass in front of the lane, left of Flumo.
constexpr Vector3 kTrainerAt{-6.9f, -3.1f, 0};
// Flumo waits on the grass one place before the row.
constexpr float kStartOffset = -TireRunningScene::PLACE_SPACING;
// The camera stops where the finish is still in view.
constexpr float kCameraLead = 3;
// The tire's rim behind Flumo's feet and in front of them (between his legs and his body).
constexpr int kRimBackOrder = -2;
constexpr int kRimFrontOrder = 4;
constexpr int kPuddleOrder = -3;
constexpr int kFinishOrder = -6;
constexpr Vector3 kScoreOrigin{0, 3.2f, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kOnePlace{-360, 100};
constexpr Vector2 kTwoPlaces{-140, 100};
constexpr float kButtonScale = 0.9f;
constexpr Vector3 kBounce{0.12f, 0.12f, 0};
constexpr float kBounceDuration = 0.25f;

float PlaceX(std::size_t index) {
  return TireRunningScene::FIRST_PLACE_X +
         static_cast<float>(index) * TireRunningScene::PLACE_SPACING;
}

// The field repeats along the course, one tile beyond each end.
void BuildField(Engine::Transform& world, float course_end) {
  int tile = 0;
  for (float x = 0; x - kTileWidth / 2 < course_end + kTileWidth; x += kTileWidth, ++tile) {
    const std::string n = std::to_string(tile);
    WorldParts::Backdrop("Background " + n, "TireRunning/background", &world, {x, 0, 0},
                       "Background");
    WorldParts::Sprite("Ground " + n, "TireRunning/ground", &world, {x, kGroundCentreY, 0},
                       "Background", 1);
  }
}

// One child per place; a gap is an inactive place, with a puddle drawn on the ground beside it.
Engine::SceneObject& BuildPlaces(Engine::Transform& world, std::string_view course, float ground) {
  Engine::SceneObject& holder = Engine::SceneObject::Create("Tires", &world);
  Engine::SceneObject& puddles = Engine::SceneObject::Create("Puddles", &world);
  for (std::size_t i = 0; i < course.size(); ++i) {
    const std::string n = std::to_string(i);
    Engine::SceneObject& place = Engine::SceneObject::Create("Place " + n, &holder.GetTransform());
    place.GetTransform().SetLocalPosition({PlaceX(i), ground, 0});
    WorldParts::Sprite("RimBack", "TireRunning/tire_back", &place.GetTransform(), {}, "Game",
                       kRimBackOrder);
    WorldParts::Sprite("RimFront", "TireRunning/tire_front", &place.GetTransform(), {}, "Game",
                       kRimFrontOrder);
    if (course[i] != '_') continue;
    place.SetActive(false);
    WorldParts::Sprite("Puddle " + n, "TireRunning/puddle", &puddles.GetTransform(),
                       {PlaceX(i), ground, 0}, "Game", kPuddleOrder);
  }
  WorldParts::Sprite("Finish", "TireRunning/finish", &world, {PlaceX(course.size() - 1), ground, 0},
                     "Game", kFinishOrder);
  return holder;
}

Engine::SceneObject& BuildFlumo(const LevelShell& level, float ground) {
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &level.World());
  Engine::Transform& body = flumo.GetTransform();
  body.SetLocalPosition({PlaceX(0) + kStartOffset, ground, 0});
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &body);
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  flumo.AddComponent<Engine::Animator>().SetController(TireAnimations::Controller());
  return flumo;
}

// A tintable jump button; every press gives it a little bounce.
Engine::Button& BuildJumpButton(const LevelShell& level, const char* name, const char* sprite,
                                Vector2 at, JumpingProcess& process,
                                void (JumpingProcess::*jump)()) {
  Engine::Image& picture =
      MenuUi::Picture(name, sprite, level.Controls(), kBottomRight, at, kButtonScale);
  picture.Owner().AddComponent<PedalController>();
  auto& button = picture.Owner().AddComponent<Engine::Button>();
  button.onClick.Add(Engine::Event<>::Handler::Bind(&process, jump));
  Engine::Transform& transform = picture.GetTransform();
  button.onClick.Add([&transform] {
    Engine::Tweens::KillTarget(transform, true);
    Engine::TransformTweens::PunchScale(transform, kBounce, kBounceDuration);
  });
  level.HideOnEnd(picture.Owner());
  return button;
}

}  // namespace

void TireRunningScene::BuildCourse(std::string_view course) {
  LevelShell level = LevelShell::Build();
  Engine::SceneObject& host = Engine::SceneObject::Create("JumpingProcess", &level.World());
  auto& process = host.AddComponent<JumpingProcess>();
  process.groundY = kLaneY;
  level.Trainer().GetTransform().SetLocalPosition(kTrainerAt);
  const float last_x = PlaceX(course.size() - 1);
  BuildField(level.World(), last_x);
  process.tiresHolder = &BuildPlaces(level.World(), course, process.groundY);
  process.hero = &BuildFlumo(level, process.groundY);
  process.min_X = 0;
  process.max_X = std::max(0.0f, last_x - kCameraLead);
  process.oneTireJump = &BuildJumpButton(level, "JumpOneTire", "UI/button_jump_one_tire", kOnePlace,
                                         process, &JumpingProcess::JumpOneTire);
  process.twoTireJump = &BuildJumpButton(level, "JumpTwoTires", "UI/button_jump_two_tires",
                                         kTwoPlaces, process, &JumpingProcess::JumpTwoTire);
  level.Open();
}
