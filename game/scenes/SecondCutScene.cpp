#include "game/scenes/SecondCutScene.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/common/CameraFraming.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "game/common/WorldParts.h"
#include "game/cutscene2/FitFlumoAnimations.h"
#include "game/cutscene2/SecCutSceneHero.h"
#include "game/cutscene2/SecondCutSceneEventHolder.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerAnimations.h"
#include "game/shell/TrainerController.h"

namespace {

using Engine::Vector3;

constexpr Engine::Color kSky = Engine::Color::Hex(0x8ED8FF);
constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
// The park's art (tools/art/cutscene2.py): 20-unit tiles, the track under Flumo's feet.
// Laid a hundredth of a unit over each other, so no seam shows.
constexpr float kParkOverlapStep = 20 - 0.01f;
constexpr int kParkTiles = 4;
constexpr float kGround = -3;
constexpr Vector3 kFlumoAt{-2.8f, kGround, 0};
// The ledge's top is this far above its centre; Flumo lands left of the centre, the trainer
// stands right of it.
constexpr float kLedgeTop = 0.63f;
constexpr float kLedgeCentreY = kGround + SecCutSceneHero::LANDING_DROP - kLedgeTop;
constexpr float kLandingOffset = 1.05f;
constexpr float kTrainerOnLedge = 1.15f;
// Flumo's feet are 1.1 units above the frame's centre.
constexpr Vector3 kFrameAt{0, 1.1f, 0};
constexpr int kFlumoOrder = 10;
// The album: its spine, the cover, and where each page's photo sits from the spine.
constexpr Vector3 kSpine{0.6f, -1, 0};
constexpr Vector3 kCoverAt{0.68f, -1.1f, 0};
constexpr float kPhotoScale = 1.2f;
struct Page {
  const char* photo;
  Vector3 at;
  int order;
  bool turned;
  bool shown;
};
// Page 1's photo place is where Flumo's own photo comes to rest; it stays hidden until the page
// turns. Orders: each page over the ones below it on the right, and page 1 over page 0 once it
// lies on the left; page 2 is raised over page 1 when it turns.
constexpr std::array<Page, 4> kPages{{
    {"SecondCutScene/photo_bus", {2.2f, 0.1f, 0}, 0, true, true},
    {"SecondCutScene/photo_sneaker", {2.2f, -0.23f, 0}, 6, false, false},
    {"SecondCutScene/photo_barbell", {2.2f, 0.2f, 0}, 4, false, true},
    {"SecondCutScene/photo_boxing", {2.2f, -0.1f, 0}, 2, false, true},
}};
constexpr Vector3 kLastSceneAt{80, 0, 0};

void BuildCamera() {
  Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
  object.GetTransform().SetLocalPosition({0, 0, -10});
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.orthographic_size = 5;
  camera.background = kSky;
  CameraFraming::Frame(camera);
}

void BuildPark(Engine::Transform& parent) {
  for (int i = 0; i < kParkTiles; ++i)
    WorldParts::Sprite("Park " + std::to_string(i), "SecondCutScene/park", &parent,
                       {static_cast<float>(i) * kParkOverlapStep, 0, 0}, "Background");
}

Engine::SceneObject& BuildLedge(Engine::Transform& parent) {
  Engine::SpriteRenderer& ledge = WorldParts::Sprite("Ledge", "SecondCutScene/ledge", &parent,
                                                     {0, kLedgeCentreY, 0}, "Background", 5);
  return ledge.Owner();
}

// The trainer waits on the ledge; the lines of the story are his.
void BuildTrainer(Engine::Transform& ledge) {
  Engine::SceneObject& trainer = CharacterRig::Build("Trainer", &ledge, 10, "Background");
  trainer.GetTransform().SetLocalPosition({kTrainerOnLedge, kLedgeTop, 0});
  trainer.AddComponent<Engine::Animator>().SetController(TrainerAnimations::Controller());
  trainer.AddComponent<TrainerController>().whistleAnimation = TrainerAnimations::WHISTLE_CLIP;
}

Engine::SpriteRenderer* Part(Engine::SceneObject& rig, const std::string& name) {
  Engine::Transform& t = rig.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i)
    if (t.GetChild(i)->Owner().Name() == name)
      return t.GetChild(i)->Owner().GetComponent<Engine::SpriteRenderer>();
  return nullptr;
}

void BuildFlumo(SecondCutSceneEventHolder& story) {
  Engine::SceneObject& flumo = Engine::SceneObject::Create("Flumo");
  flumo.GetTransform().SetLocalPosition(kFlumoAt);
  Engine::SceneObject& rig =
      CharacterRig::Build("Flumo", &flumo.GetTransform(), kFlumoOrder, "Foreground");
  rig.SetName("FlumoRig");
  rig.AddComponent<Engine::Animator>().SetController(FitFlumoAnimations::Controller());
  story.hero = &flumo.AddComponent<SecCutSceneHero>();
  story.bellySprites = {"Characters/Flumo/belly_slim1", "Characters/Flumo/belly_slim2"};
  story.bellySpriteRenderer = Part(rig, "belly");
  story.headSprite = "Characters/Flumo/head_fit";
  story.headSpriteRenderer = Part(rig, "head");
  Engine::SpriteRenderer& frame = WorldParts::Sprite("Frame", "SecondCutScene/frame",
                                                     &flumo.GetTransform(), kFrameAt, "Foreground");
  frame.color.a = 0;
  frame.Owner().SetActive(false);
  story.frame = &frame.Owner();
}

void BuildAlbum(SecondCutSceneEventHolder& story) {
  Engine::SceneObject& album = Engine::SceneObject::Create("PhotoAlbum");
  WorldParts::Sprite("Desk", "SecondCutScene/desk", &album.GetTransform(), {}, "Background");
  WorldParts::Sprite("Cover", "SecondCutScene/album_cover", &album.GetTransform(), kCoverAt, "Game",
                     -5);
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    const Page& data = kPages[i];
    Engine::SpriteRenderer& page =
        WorldParts::Sprite("Page " + std::to_string(i), "SecondCutScene/page",
                           &album.GetTransform(), kSpine, "Game", data.order);
    if (data.turned) page.GetTransform().SetLocalEulerAngles({0, -180, 0});
    Engine::SpriteRenderer& photo = WorldParts::Sprite("Photo", data.photo, &page.GetTransform(),
                                                       data.at, "Game", data.order + 1);
    photo.GetTransform().SetLocalScale({kPhotoScale, kPhotoScale, 1});
    photo.Owner().SetActive(data.shown);
    story.pages.emplace_back(&page.Owner());
  }
  story.firstPhotoChange = "SecondCutScene/photo_trophy";
  album.SetActive(false);
  story.photoAlbumScene = &album;
}

// The other ending: Flumo, fit, on his ledge in the park, far from the run.
void BuildLastScene(SecondCutSceneEventHolder& story) {
  Engine::SceneObject& mark = Engine::SceneObject::Create("LastScene");
  mark.GetTransform().SetLocalPosition(kLastSceneAt);
  Engine::Transform& shot = mark.GetTransform();
  WorldParts::Sprite("Park", "SecondCutScene/park", &shot, {}, "Background");
  WorldParts::Sprite("Ledge", "SecondCutScene/ledge", &shot, {0, kLedgeCentreY, 0}, "Background",
                     5);
  WorldParts::Sprite("Flumo", "Characters/Flumo/preview_fit", &shot,
                     {0, kGround + SecCutSceneHero::LANDING_DROP, 0}, "Background", 10);
  story.lastScene = &mark;
}

void BuildDimmer() {
  Engine::RectTransform& canvas = MenuUi::Canvas("StoryCanvas");
  Engine::Image& picture =
      UiParts::Picture(UiParts::Stretched("Dimmer", canvas), "UI/dimmer", kInk.WithAlpha(0));
  picture.Owner().SetActive(false);
  Engine::SceneObject::Create("Dimming").AddComponent<ScreenOpacity>().screenOpacity = &picture;
}

}  // namespace

void SecondCutScene::Build() {
  BuildCamera();
  BuildDimmer();
  Engine::SceneObject& world = Engine::SceneObject::Create("World");
  world.SetActive(false);
  auto& story = world.AddComponent<SecondCutSceneEventHolder>();
  BuildPark(world.GetTransform());
  Engine::SceneObject& ledge = BuildLedge(world.GetTransform());
  BuildTrainer(ledge.GetTransform());
  story.ledge = &ledge;
  story.landingOffset = kLandingOffset;
  BuildFlumo(story);
  BuildAlbum(story);
  BuildLastScene(story);
  world.SetActive(true);
}
