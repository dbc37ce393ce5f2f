/*
 * Assembles the hurdle run, where Flumo keeps his x while two street tiles with obstacles stand
 * for the road. The Street object carries BgSlider, which gets the tiles, and ImitateRunning,
 * which gets Flumo and the obstacle group of each tile. Trips depend on overlapping triggers: each
 * obstacle has one, and so does Flumo, who also has the rigidbody. The jump button calls his
 * HeroObstaclesController, so he must be built before the button, and the shell is opened last.
 */
#include "game/scenes/ObstaclesRunningScene.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/WorldParts.h"
#include "game/obstaclerunning/BgSlider.h"
#include "game/obstaclerunning/HeroObstaclesController.h"
#include "game/obstaclerunning/ImitateRunning.h"
#include "game/obstaclerunning/HurdlerAnimations.h"
#include "game/shell/LevelShell.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// What an obstacle looks like and the part of it that trips Flumo (world units, from its foot).
struct ObstacleKind {
  const char* sprite;
  float height;  // of the sprite
  Vector2 trip;  // the trigger's size, standing on the road
};
// The trip box is lower than the picture in each kind: the hurdle is 1.1 high but trips only up to
// 0.75, so brushing its top does not count.
constexpr ObstacleKind kHurdle{"ObstacleRunning/hurdle", 1.1f, {0.8f, 0.75f}};
constexpr ObstacleKind kCone{"ObstacleRunning/cone", 1.1f, {0.6f, 0.8f}};
constexpr ObstacleKind kCrate{"ObstacleRunning/crate", 0.9f, {0.8f, 0.75f}};

// Holds a reference, so the kind must outlive the placement; the constants above do, a temporary
// would not.
struct Placed {
  const ObstacleKind& kind;
  float x;  // on its tile
};
// Spaced so that at the top speed there is more than a second between two of them.
const std::array<Placed, 2> kFirstTile{{{kCrate, -7}, {kHurdle, 7}}};
// The two stand 8.5 units apart, against 14 on the first tile, so within a tile this is the gap
// that limits how fast the street may run.
const std::array<Placed, 2> kSecondTile{{{kCone, -3.5f}, {kHurdle, 5}}};

constexpr int kTileOrder = 0;
constexpr int kObstacleOrder = -20;  // behind Flumo, who jumps over them
constexpr float kShadowY = 0.03f;
// Flumo's body from the hips up trips on an obstacle; his legs tuck in when he jumps.
constexpr Vector2 kFlumoTrip{0.7f, 1.2f};
// The box spans 0.15 to 1.35 above Flumo's root. With both roots on the floor line, he clears a
// hurdle's 0.75 once he is lifted by more than 0.60, and a cone's 0.8 above 0.65; lowering this
// value or raising a trip height calls for higher jumps.
constexpr float kFlumoTripBottom = 0.15f;
constexpr Vector3 kDizzyAt{0, 2.45f, 0};
// Given in world terms because the origin is a child of the world, not of Flumo, so it stays put
// while he jumps.
constexpr Vector3 kScoreOrigin{ObstaclesRunningScene::FLUMO_X, LevelShell::FLOOR_Y + 3.4f, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr float kJumpButtonScale = 1.15f;
constexpr Vector3 kBounce{0.12f, 0.12f, 0};
constexpr float kBounceDuration = 0.25f;

void BuildObstacle(const Placed& placed, Engine::Transform& parent) {
  Engine::SceneObject& obstacle = Engine::SceneObject::Create("Obstacle", &parent);
  obstacle.GetTransform().SetLocalPosition({placed.x, LevelShell::FLOOR_Y, 0});
  auto& trip = obstacle.AddComponent<Engine::BoxCollider2D>();
  // A trigger reports the overlap without pushing, so an obstacle passes through Flumo instead of
  // shoving him along.
  trip.is_trigger = true;
  trip.size = placed.kind.trip;
  // Colliders are centred on their offset, so half the height rests the box on the road: 0.75 high
  // means a centre at 0.375.
  trip.offset = {0, placed.kind.trip.y / 2};
  // Children 0 and 1 blink when Flumo trips on it.
  WorldParts::Sprite("Shadow", "ObstacleRunning/shadow", &obstacle.GetTransform(), {0, kShadowY, 0},
                     "Game", kObstacleOrder - 1);
  WorldParts::Sprite("Body", placed.kind.sprite, &obstacle.GetTransform(),
                     {0, placed.kind.height / 2, 0}, "Game", kObstacleOrder);
}

// A tile of the street with its right-corner mark (child 0) and its obstacles (child 1).
Engine::SceneObject& BuildTile(const std::string& name, const std::string& sprite, float x,
                               const std::array<Placed, 2>& obstacles, Engine::Transform& world,
                               int order, Engine::Ref<Engine::SceneObject>& holder) {
  Engine::SceneObject& tile =
      WorldParts::Sprite(name, sprite, &world, {x, 0, 0}, "Background", order).Owner();
  // Marks the right edge, half a tile from the centre. It must be created before the obstacle
  // group to stay child 0.
  Engine::SceneObject::Create("Corner", &tile.GetTransform())
      .GetTransform()
      .SetLocalPosition({ObstaclesRunningScene::TILE_WIDTH / 2, 0, 0});
  Engine::SceneObject& group =
      Engine::SceneObject::Create(name + "Obstacles", &tile.GetTransform());
  for (const Placed& placed : obstacles) BuildObstacle(placed, group.GetTransform());
  // An output parameter: it gives the caller's component the group, while the tile itself is
  // returned for the slider.
  holder = &group;
  return tile;
}

Engine::SceneObject& BuildFlumo(const LevelShell& level) {
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &level.World());
  Engine::Transform& body = flumo.GetTransform();
  body.SetLocalPosition({ObstaclesRunningScene::FLUMO_X, LevelShell::FLOOR_Y, 0});
  WorldParts::Sprite("dizzy", "ObstacleRunning/dizzy_stars", &body, kDizzyAt, "Game", 30)
      .Owner()
      .SetActive(false);
  // Kinematic, so gravity and collisions do not move him and his height is left to the code and
  // clips, while the body still lets his trigger take part in physics.
  flumo.AddComponent<Engine::Rigidbody2D>().body_type = Engine::BodyType::Kinematic;
  auto& trip = flumo.AddComponent<Engine::BoxCollider2D>();
  trip.is_trigger = true;
  trip.size = kFlumoTrip;
  // The bottom edge plus half the height gives the centre: 0.15 + 0.6 = 0.75.
  trip.offset = {0, kFlumoTripBottom + kFlumoTrip.y / 2};
  flumo.AddComponent<Engine::Animator>().SetController(HurdlerAnimations::Controller());
  // Added after the body, trigger and animator, so all three are already on the object when this
  // component arrives.
  flumo.AddComponent<HeroObstaclesController>();
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &level.World());
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  return flumo;
}

// A big button at the bottom right; every tap gives it a little bounce.
Engine::SceneObject& BuildJumpButton(Engine::RectTransform& controls,
                                     HeroObstaclesController& hero) {
  Engine::Image& picture = MenuUi::Picture("JumpButton", "UI/button_jump", controls, kBottomRight,
                                           {-170, 150}, kJumpButtonScale);
  auto& button = picture.Owner().AddComponent<Engine::Button>();
  button.onClick.Add(Engine::Event<>::Handler::Bind(&hero, &HeroObstaclesController::Jump));
  Engine::Transform& transform = picture.GetTransform();
  button.onClick.Add([&transform] {
    // Clears an unfinished bounce first, so fast tapping does not pile up punches on one scale.
    Engine::Tweens::KillTarget(transform, true);
    Engine::TransformTweens::PunchScale(transform, kBounce, kBounceDuration);
  });
  return picture.Owner();
}

}  // namespace

void ObstaclesRunningScene::Build() {
  LevelShell level = LevelShell::Build();
  Engine::SceneObject& street = Engine::SceneObject::Create("Street", &level.World());
  auto& slider = street.AddComponent<BgSlider>();
  auto& world = street.AddComponent<ImitateRunning>();
  // The first tile's obstacles go to obstaclesLeft and the second's to obstaclesRight, matching
  // the tiles' starting places.
  slider.firstBG = &BuildTile("StreetTile1", "ObstacleRunning/street_1", 0, kFirstTile,
                              street.GetTransform(), kTileOrder, world.obstaclesLeft);
  // Drawn one order above the first tile, so where the two overlap the result is fixed.
  slider.secondBG =
      &BuildTile("StreetTile2", "ObstacleRunning/street_2", SECOND_TILE_X, kSecondTile,
                 street.GetTransform(), kTileOrder + 1, world.obstaclesRight);
  Engine::SceneObject& flumo = BuildFlumo(level);
  world.hero = &flumo;
  // The component is dereferenced without a check, which relies on BuildFlumo having added it.
  Engine::SceneObject& jump =
      BuildJumpButton(level.Controls(), *flumo.GetComponent<HeroObstaclesController>());
  level.HideOnEnd(jump);
  level.Open();
}
