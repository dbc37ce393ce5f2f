/*
 * Builds the map: a backdrop, a row of level slots in the world, and a canvas with the score,
 * arrows and page dots. Each slot holds an item, whose kind depends on the level, and a padlock
 * that starts hidden. Game padlocks are handed to MapItemsController, while a story scene's item
 * keeps its own. A level's number decides its slot, its picture and target in kLevels, and its
 * dot, so the enum, the table and the dots must keep one order.
 */
#include "game/scenes/MapScene.h"

#include <array>
#include <string>

#include "debug/HiddenInformation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "game/common/WorldParts.h"
#include "game/map/BonusGameItem.h"
#include "game/map/CutSceneItem.h"
#include "game/map/MapItem.h"
#include "game/map/MapItemsController.h"
#include "game/map/MapSlide.h"
#include "game/menu/BackKeyToScene.h"
#include "game/shell/Score.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int kItems = AppData::COUNT_OF_MINIGAMES;
constexpr float kItemSpacing = 4.7f;
constexpr float kStripY = 0.3f;
// Tile centres lie at -9.995, 9.995, 29.985 and 49.975, so the four tiles reach from about -20 to
// 60. The last of the eleven slots is at 47, well inside; a longer strip or a wider spacing may
// need another tile.
constexpr float kBackgroundWidth = 19.99f;  // tiles overlap by a pixel to hide the seams
constexpr int kBackgroundTiles = 4;
constexpr int kStarsOnItem = 5;
constexpr float kStarSpacing = 0.46f;
constexpr float kStarsY = -1.11f;
constexpr float kIconY = 0.30f;
// The padlock veil is drawn at the frame's size (3 x 3.4 units); its plate is below the lock.
constexpr float kVeilScale = 300.0f / 216.0f;
// The veil is enlarged by about 1.39, so the plate's height in the picture grows by the same
// factor: -0.69 becomes about -0.96. Labels placed with it stay on the plate if the scale changes.
constexpr float kPlateY = -0.69f * kVeilScale;
constexpr int kStarsForSecondCutScene = 40;
constexpr float kDotSpacing = 48;
constexpr Engine::Color kSky = Engine::Color::Hex(0x8ED8FF);
constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
constexpr const char* kLayer = "Game";

struct Level {
  TOLM::Scenes scene;
  const char* icon;
};

// Indexed with the GameScenes value, so the rows must follow that enum. A row too many does not
// compile, but a missing one would leave a null icon at the end without any compile error.
constexpr std::array<Level, kItems> kLevels{{
    {TOLM::Scenes::FirstCutScene, "Map/icon_00_first_cut_scene"},
    {TOLM::Scenes::RunningScene, "Map/icon_01_running"},
    {TOLM::Scenes::JumpRopeScene, "Map/icon_02_jump_rope"},
    {TOLM::Scenes::ExersizeBikeScene, "Map/icon_03_exercise_bike"},
    {TOLM::Scenes::WeightLiftingScene, "Map/icon_04_weight_lifting"},
    {TOLM::Scenes::BoxingScene, "Map/icon_05_kick_boxing"},
    {TOLM::Scenes::HorizontalBarScene, "Map/icon_06_horizontal_bar"},
    {TOLM::Scenes::RunningTiresScene, "Map/icon_07_tire_running"},
    {TOLM::Scenes::RunningObstaclesScene, "Map/icon_08_obstacle_running"},
    {TOLM::Scenes::BonusGameScene, "Map/icon_09_bonus_gym"},
    {TOLM::Scenes::SecondCutScene, "Map/icon_10_second_cut_scene"},
}};

bool IsCutScene(GameScenes level) {
  return level == GameScenes::FIRST_CUT_SCENE || level == GameScenes::SECOND_CUT_SCENE;
}

void BuildBackdrop() {
  WorldParts::MainCamera(kSky, -MapSlide::CAMERA_OFFSET);
  for (int i = 0; i < kBackgroundTiles; ++i)
    WorldParts::Backdrop("Background " + std::to_string(i), "Map/background", nullptr,
                         {(static_cast<float>(i) - 0.5f) * kBackgroundWidth, 0, 0}, "Background");
}

// Adds the most specific component for the level and returns it as its base, so BuildItem can fill
// the common fields the same way for all three kinds.
MapItem& AddItemComponent(Engine::SceneObject& object, GameScenes level) {
  if (IsCutScene(level)) return object.AddComponent<CutSceneItem>();
  if (level == GameScenes::BONUS_GAME) return object.AddComponent<BonusGameItem>();
  return object.AddComponent<MapItem>();
}

// The frame with its icon; game items carry their star pictures under their first child.
MapItem& BuildItem(Engine::Transform& slot, GameScenes level) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Item", &slot);
  if (!IsCutScene(level)) {
    // Created before the icon so that it is the item's first child, where the star pictures are
    // expected; keep this order when adding parts.
    Engine::Transform& stars =
        Engine::SceneObject::Create("Stars", &object.GetTransform()).GetTransform();
    // The middle star, number 2, sits at x 0 and the others spread from -0.92 to 0.92. The 2 fits
    // five stars only and must change along with kStarsOnItem.
    for (int i = 0; i < kStarsOnItem; ++i)
      WorldParts::Sprite("Star " + std::to_string(i), "Map/star_on", &stars,
                         {static_cast<float>(i - 2) * kStarSpacing, kStarsY, 0}, kLayer, 3);
  }
  const Level& data = kLevels[static_cast<std::size_t>(level)];
  // Layers of a slot from back to front: frame 1, icon 2, stars 3, veil 5, padlock label 6. A veil
  // thus covers the whole item while its label stays readable.
  WorldParts::Sprite("Icon", data.icon, &object.GetTransform(), {0, kIconY, 0}, kLayer, 2);
  auto& frame = object.AddComponent<Engine::SpriteRenderer>();
  frame.SetSprite("Map/item_frame");
  frame.SetSortingLayer(kLayer);
  frame.order = 1;
  // The collider has the frame's size, so the entire card reacts, not just the icon.
  object.AddComponent<Engine::BoxCollider>().size = {3, 3.4f, 1};
  MapItem& item = AddItemComponent(object, level);
  item.sceneType = level;
  item.sceneGoTo = data.scene;
  return item;
}

Engine::SpriteRenderer& Veil(Engine::Transform& blocker) {
  auto& veil = WorldParts::Sprite("Veil", "UI/lock_blocker", &blocker, {}, kLayer, 5);
  veil.GetTransform().SetLocalScale({kVeilScale, kVeilScale, 1});
  return veil;
}

// The padlock over a level that needs more kilocalories: child 1 is the label.
Engine::SceneObject& BuildKkalBlocker(Engine::Transform& slot) {
  Engine::SceneObject& blocker = Engine::SceneObject::Create("Blocker", &slot);
  // The veil comes first because the label has to be child 1. Drawing does not depend on this,
  // since the sorting orders are explicit.
  Veil(blocker.GetTransform());
  WorldParts::Label("Label", "", &blocker.GetTransform(), {0, kPlateY, 0}, 0.42f, kInk, kLayer, 6);
  blocker.SetActive(false);
  return blocker;
}

// The padlock over a story scene: its first child is the "earned/needed" stars label.
Engine::SceneObject& BuildStarsBlocker(Engine::Transform& slot) {
  Engine::SceneObject& blocker = Engine::SceneObject::Create("Blocker", &slot);
  // Here the label is created before the veil, the reverse of the other padlock, because it has to
  // be the first child. It is shifted right to leave room for the star on its left.
  WorldParts::Label("Label", "", &blocker.GetTransform(), {0.25f, kPlateY, 0}, 0.42f, kInk, kLayer,
                    6);
  Veil(blocker.GetTransform());
  WorldParts::Sprite("Star", "Map/star_on", &blocker.GetTransform(), {-0.55f, kPlateY, 0}, kLayer,
                     6);
  blocker.SetActive(false);
  return blocker;
}

void BuildStrip() {
  Engine::SceneObject& holder = Engine::SceneObject::Create("MapItems");
  holder.GetTransform().SetLocalPosition({0, kStripY, 0});
  Engine::SceneObject& strip = Engine::SceneObject::Create("MapItemsController");
  strip.SetActive(false);  // set up on activation, once its fields are filled
  auto& controller = strip.AddComponent<MapItemsController>();
  controller.contentHolder = &holder;
  for (int i = 0; i < kItems; ++i) {
    const auto level = static_cast<GameScenes>(i);
    Engine::Transform& slot =
        Engine::SceneObject::Create("Slot " + std::to_string(i), &holder.GetTransform())
            .GetTransform();
    // Slot 0 is at x 0 and slot 10 at 47, relative to the holder.
    slot.SetLocalPosition({static_cast<float>(i) * kItemSpacing, 0, 0});
    MapItem& item = BuildItem(slot, level);
    // The item's real type decides who owns the padlock. A story scene gets a star count, 0 for
    // the first so that it asks for none and 40 for the second, and keeps the blocker itself.
    if (auto* story = dynamic_cast<CutSceneItem*>(&item)) {
      story->countOfStarsToOpen =
          level == GameScenes::SECOND_CUT_SCENE ? kStarsForSecondCutScene : 0;
      story->sceneBlocker = &BuildStarsBlocker(slot);
    } else {
      // Stored under the level's own number; nothing is written here for the story scenes, so
      // their entries keep their initial value.
      controller.blockingScenes[static_cast<std::size_t>(i)] = &BuildKkalBlocker(slot);
    }
  }
  // Only now are the holder, the slots and the blockers all in place; activating earlier would set
  // the controller up on a half-built strip.
  strip.SetActive(true);
}

void BuildScore(Engine::Transform& canvas) {
  Engine::Image& plate =
      MenuUi::Picture("Score", "UI/score_label", canvas, {0, 1}, {129, -75}, 1.5f);
  Engine::Text& text = UiParts::Label(
      UiParts::Element("Value", plate.GetTransform(), {0.5f, 0.5f}, {}, {200, 90}), 48);
  plate.Owner().AddComponent<Score>().score = &text;
  // The testers' way in.
  plate.Owner().AddComponent<TOLM::HiddenInformation>();
}

void BuildSlider(Engine::Transform& canvas) {
  auto& slide = Engine::SceneObject::Create("MapSlide").AddComponent<MapSlide>();
  slide.scrollLeft =
      &MenuUi::PictureButton("ArrowLeft", "UI/arrow_left", canvas, {0, 0.5f}, {94, 0});
  slide.scrollRight =
      &MenuUi::PictureButton("ArrowRight", "UI/arrow_right", canvas, {1, 0.5f}, {-94, 0});
  Engine::RectTransform& dots =
      UiParts::Element("Dots", canvas, {0.5f, 1}, {0, -44}, {kItems * kDotSpacing, kDotSpacing});
  // Dots are centred on their strip: with eleven items they run from -240 to 240 in steps of 48.
  // Dividing by 2.0f keeps the row centred for an even count as well. They are appended in level
  // order, so an index here matches the slot of the same number.
  for (int i = 0; i < kItems; ++i)
    slide.dotsBg.emplace_back(
        MenuUi::Picture("Dot " + std::to_string(i), "UI/dot_off", dots, {0.5f, 0.5f},
                        {(static_cast<float>(i) - (kItems - 1) / 2.0f) * kDotSpacing, 0})
            .Owner());
  // The lit dot shares the grey dots' parent and anchor, so their positions can be applied to it
  // directly; until moved it sits in the middle of the row.
  slide.dot = &MenuUi::Picture("Dot", "UI/dot_on", dots, {0.5f, 0.5f}, {}).Owner();
}

}  // namespace

void MapScene::Build() {
  BuildBackdrop();
  BuildStrip();
  Engine::RectTransform& canvas = MenuUi::Canvas("MapCanvas");
  BuildScore(canvas);
  BuildSlider(canvas);
  Engine::SceneObject::Create("BackKey").AddComponent<BackKeyToScene>().target =
      TOLM::Scenes::MainMenu;
}
