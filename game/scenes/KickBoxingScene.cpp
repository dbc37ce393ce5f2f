/*
 * Assembles the kick-boxing level: the gym, the bag with its hit zones, the icon conveyor and the
 * two five-plus buttons. One host object carries AttackController, FivePlusHit and
 * PlayerControlller; the first gets the icon template keys, the spawn point and Flumo, the second
 * receives the button clicks, and the third gets the group that holds the buttons. Icon templates
 * are registered before anything else, so their keys resolve by the time the controller has them.
 * The shell must exist before its clock can be moved, and it is opened last.
 */
#include "game/scenes/KickBoxingScene.h"

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "game/common/WorldParts.h"
#include "game/kickboxing/AttackController.h"
#include "game/kickboxing/BoxingAnimations.h"
#include "game/kickboxing/FivePlusHit.h"
#include "game/kickboxing/HitIcon.h"
#include "game/kickboxing/HitZone.h"
#include "game/kickboxing/PlayerControlller.h"
#include "game/shell/LevelShell.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Flumo stands as far left of the centre as the hook lies to his right, so the hook, the stand and
// the bag all land at world x 0, right under the target. A hook at x 1.5, for example, would put
// him at -1.5. Change the hook and the whole group still lines up.
constexpr float kFlumoX = -BoxingAnimations::BAG_HOOK.x;
constexpr float kFloorCentreY = -3.9f;
// The stand's pivot is the hook it holds.
constexpr Vector3 kStand{kFlumoX + BoxingAnimations::BAG_HOOK.x,
                         LevelShell::FLOOR_Y + BoxingAnimations::BAG_HOOK.y, 0};
// The conveyor runs along the top, under the clock's old place; icons stop over the bag.
constexpr float kBeltY = 3.62f;
// Icons start 9.6 units left of the target and at the same height, so their way to it is a level
// line along the belt.
constexpr Vector3 kSpawn{-9.6f, kBeltY, 0};
constexpr Vector3 kBelt{-4.9f, kBeltY, 0};
constexpr Vector3 kTarget{0, kBeltY, 0};
constexpr float kIconScale = 0.85f;
// Draw order along the top: belt 30, target 31, icons 40, so icons pass in front of both. The bag
// at -2 hangs in front of its stand at -5.
constexpr int kBeltOrder = 30;
constexpr int kIconOrder = 40;
constexpr int kBagOrder = -2;
constexpr Vector3 kScoreOrigin{0, 3.4f, 0};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomRight{1, 0};

// The bag's four bands from the top, in its own units below the hook: punches above, kicks
// below. Each: centre y, height, kind, animation type.
struct Band {
  float y;
  float height;
  AttackTypes type;
  int animation;
};
// Centres are 0.7 apart and each band is 0.7 high, so the zones meet without gap or overlap: the
// first spans -1.0 to -1.7, the next -1.7 to -2.4, and the last ends at -3.8. When changing a
// height, move the neighbouring centres too. The animation numbers also go into the zones' names,
// so keep them distinct.
constexpr Band kBands[] = {{-1.35f, 0.7f, AttackTypes::HAND, 3},
                           {-2.05f, 0.7f, AttackTypes::HAND, 2},
                           {-2.75f, 0.7f, AttackTypes::LEG, 4},
                           {-3.45f, 0.7f, AttackTypes::LEG, 1}};
constexpr float kBagWidth = 1.5f;

// Builds one fresh icon under the given parent. The type picks the object's name and is stored in
// its HitIcon, while the picture is passed separately, so the caller has to keep the two in step.
Engine::SceneObject& BuildIcon(AttackTypes type, const char* sprite, Engine::Transform* parent) {
  Engine::SpriteRenderer& art =
      WorldParts::Sprite(type == AttackTypes::HAND ? "AttackHand" : "AttackLeg", sprite, parent, {},
                         "Game", kIconOrder);
  art.GetTransform().SetLocalScale({kIconScale, kIconScale, 1});
  art.Owner().AddComponent<HitIcon>().type = type;
  return art.Owner();
}

void RegisterIcons() {
  // The keys registered here are the same constants that Build puts into iconTemplates; a key
  // changed in one place only would leave the controller asking for a template nobody registered.
  Engine::Resources::RegisterTemplate(
      KickBoxingScene::HAND_ICON, [](Engine::Transform* parent) -> Engine::SceneObject& {
        return BuildIcon(AttackTypes::HAND, "UI/attack_hand", parent);
      });
  Engine::Resources::RegisterTemplate(KickBoxingScene::LEG_ICON,
                                      [](Engine::Transform* parent) -> Engine::SceneObject& {
                                        return BuildIcon(AttackTypes::LEG, "UI/attack_leg", parent);
                                      });
}

void BuildGym(Engine::Transform& world) {
  WorldParts::Backdrop("Background", "KickBoxing/background", &world, {}, "Background");
  WorldParts::Sprite("Floor", "KickBoxing/floor", &world, {0, kFloorCentreY, 0}, "Background", 1);
  WorldParts::Sprite("BagStand", "KickBoxing/bag_stand", &world, kStand, "Game", -5);
  WorldParts::Sprite("Conveyor", "KickBoxing/conveyor", &world, kBelt, "Game", kBeltOrder);
  WorldParts::Sprite("Target", "KickBoxing/target", &world, kTarget, "Game", kBeltOrder + 1);
}

// The bag hangs from Flumo's child "bag" at its hook, so his hit clips swing it.
void BuildBag(Engine::Transform& flumo) {
  Engine::SpriteRenderer& bag = WorldParts::Sprite("bag", "KickBoxing/bag", &flumo,
                                                   BoxingAnimations::BAG_HOOK, "Game", kBagOrder);
  for (const Band& band : kBands) {
    Engine::SceneObject& zone = Engine::SceneObject::Create(
        "HitZone" + std::to_string(band.animation), &bag.GetTransform());
    // The zone is a child of the bag, whose pivot is the hook, so it swings along with the bag and
    // band.y counts downwards from the hook.
    zone.GetTransform().SetLocalPosition({0, band.y, 0});
    zone.AddComponent<Engine::BoxCollider>().size = {kBagWidth, band.height, 1};
    auto& hit = zone.AddComponent<HitZone>();
    hit.type = band.type;
    hit.animationType = band.animation;
  }
}

Engine::SceneObject& BuildFlumo(const LevelShell& level) {
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", &level.World());
  Engine::Transform& body = flumo.GetTransform();
  body.SetLocalPosition({kFlumoX, LevelShell::FLOOR_Y, 0});
  BuildBag(body);
  Engine::SceneObject& origin = Engine::SceneObject::Create("ScoreOrigin", &body);
  origin.GetTransform().SetLocalPosition(kScoreOrigin);
  level.SetScoreOrigin(origin.GetTransform());
  flumo.AddComponent<Engine::Animator>().SetController(BoxingAnimations::Controller());
  return flumo;
}

// The icons stop at the top centre, where the shell has its clock: the clock moves to the right.
void MoveClock() {
  // The clock is found by its name among all objects of the current world, so this must run after
  // the shell is built. Without an object of that name the scene stays as it is.
  Engine::RectTransform* clock = nullptr;
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == "Clock") clock = Engine::RectTransform::Of(object->GetTransform());
  if (!clock) return;
  // Both anchors go to the top right corner, so the position below is an offset from that corner:
  // 140 pixels to the left and 46 down.
  clock->SetAnchors(kTopRight, kTopRight);
  clock->SetAnchoredPosition({-140, -46});
}

Engine::SceneObject& BuildButtons(Engine::RectTransform& controls, FivePlusHit& hits) {
  // Both buttons share one stretched parent, so a single reference is enough to show or hide them
  // together; PlayerControlller and HideOnEnd both use it.
  Engine::RectTransform& group = UiParts::Stretched("FivePlusButtons", controls);
  Engine::Button& hand = MenuUi::PictureButton(FivePlusHit::HAND_BUTTON, "UI/button_hand", group,
                                               kBottomRight, {-390, 140});
  hand.onClick.Add(Engine::Event<>::Handler::Bind(&hits, &FivePlusHit::HandHit));
  Engine::Button& leg = MenuUi::PictureButton(FivePlusHit::LEG_BUTTON, "UI/button_leg", group,
                                              kBottomRight, {-160, 140});
  leg.onClick.Add(Engine::Event<>::Handler::Bind(&hits, &FivePlusHit::LegHit));
  return group.Owner();
}

}  // namespace

void KickBoxingScene::Build() {
  RegisterIcons();
  LevelShell level = LevelShell::Build();
  MoveClock();
  BuildGym(level.World());
  Engine::SceneObject& spawn = Engine::SceneObject::Create("IconSpawn", &level.World());
  spawn.GetTransform().SetLocalPosition(kSpawn);
  Engine::SceneObject& host = Engine::SceneObject::Create("AttackController", &level.World());
  auto& controller = host.AddComponent<AttackController>();
  controller.iconTemplates = {HAND_ICON, LEG_ICON};
  controller.iconSpawningPosition = &spawn;
  controller.hero = &BuildFlumo(level);
  Engine::SceneObject& buttons = BuildButtons(level.Controls(), host.AddComponent<FivePlusHit>());
  host.AddComponent<PlayerControlller>().fivePlusController = &buttons;
  level.HideOnEnd(buttons);
  level.Open();
}
