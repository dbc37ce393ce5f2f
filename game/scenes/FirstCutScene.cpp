/*
 * Builds the whole first cutscene at once: a camera, an off-screen narrator and a row of separate
 * sets for the road, the bus interior, the album, the cottage, the doors and the house. Each set's
 * builder stores the objects that the story will need in the shared EventsHolder. That holder's
 * object stays inactive until all the sets are ready. Small helpers for groups, characters,
 * animators and eyes are shared by the sets, and both buses come from one builder.
 */
#include "game/scenes/FirstCutScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/common/CameraFraming.h"
#include "game/common/CharacterRig.h"
#include "game/common/EyesAdjuster.h"
#include "game/common/WorldParts.h"
#include "game/cutscene1/EventsHolder.h"
#include "game/cutscene1/MoveBackground.h"
#include "game/cutscene1/MoveBus.h"
#include "game/cutscene1/StoryAnimations.h"
#include "game/cutscene1/UssualBus.h"
#include "game/shell/TrainerAnimations.h"
#include "game/shell/TrainerController.h"

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Controller = std::shared_ptr<const Engine::AnimatorController>;

// Each shot has its own stretch of the world; the camera jumps between them.
constexpr float kRoadX = 0;
// The sets stand 100 apart, so positions inside a set can stay small and local: a bus at -16 in
// the cottage set is at 284 in the world. Something wider than its stretch would show up in the
// neighbouring shot.
constexpr float kInsideX = 100;
constexpr float kAlbumX = 200;
constexpr float kCottageX = 300;
constexpr float kDoorX = 400;
constexpr float kOpenedDoorX = 500;
constexpr float kHouseX = 600;
// The narrator speaks from off screen.
constexpr Vector3 kNarratorAt{-1000, 0, 0};

// The scenery behind the road bus, tile after tile (tools/art/story1.py).
constexpr float kRoadTileWidth = 20;
// Four tiles of width 20 start at 0, 20, 40 and 60.
constexpr int kRoadTiles = 4;
// The bus's origin is Flumo's window; its art and wheels hang from it.
constexpr Vector3 kBusBody{1.3f, -0.7f, 0};
constexpr Vector3 kWheelLeft{-0.8f, -1.9f, 0};
constexpr Vector3 kWheelRight{3.4f, -1.9f, 0};
constexpr Vector3 kRiderInWindow{0, -1.8f, 0};
constexpr float kRiderScale = 0.75f;
constexpr Vector3 kRoadBus{-1.8f, -0.8f, 0};
// Inside the bus: Flumo on his seat, the camera drifting to him.
constexpr Vector3 kSeatedRider{-2.5f, -1.75f, 0};
constexpr Vector3 kBook{0, 1.3f, 0};
// The album: the spine, the pages either side of it and the photo on each page.
constexpr Vector3 kSpine{0, -0.3f, 0};
constexpr float kPageWidth = 5.4f;
// The x of 2.7 is half of the page width of 5.4, so the photo is centred across a page that
// extends to the right from its own origin.
constexpr Vector3 kPhotoOnPage{2.7f, 0.7f, 0};
// The cottage: its camera mark, the stop, the bus coming in from the left, the cat.
constexpr Vector3 kCottageMark{0, 1, 0};
constexpr Vector3 kStopMark{0.5f, -1, 0};
constexpr Vector3 kStopSign{5.3f, -1.45f, 0};
constexpr Vector3 kCottageBusStart{-16, 0.15f, 0};
constexpr Vector3 kFlumoAtStop{2.1f, -3.35f, 0};
constexpr Vector3 kCatStart{-9.5f, -4.45f, 0};
constexpr float kCatScale = 0.8f;
// The door in its frame, hinged on its left edge.
constexpr Vector3 kDoorFrame{0, -0.5f, 0};
constexpr Vector3 kDoorHinge{-1.2f, 0, 0};
constexpr float kOpenedDoorAngle = 72;
constexpr Vector3 kCousinInDoor{0.15f, -2.65f, 0};
// The room: the bed, Flumo on it, his cousin by the window.
constexpr Vector3 kBed{-3.6f, -2.85f, 0};
constexpr float kBedScale = 1.3f;
// Seated, his hips (0.9 above his feet) rest on the mattress.
constexpr Vector3 kFlumoOnBed{-3.6f, -3.35f, 0};
constexpr Vector3 kCousinInRoom{1.8f, -2.8f, 0};

// The position is relative to the parent; with a null parent, as for the sets themselves, it is
// the place in the world.
SceneObject& Group(const std::string& name, Transform* parent, Vector3 at) {
  SceneObject& object = SceneObject::Create(name, parent);
  object.GetTransform().SetLocalPosition(at);
  return object;
}

Engine::Animator& Animate(SceneObject& rig, const Controller& controller) {
  auto& animator = rig.AddComponent<Engine::Animator>();
  animator.SetController(controller);
  return animator;
}

// Called on a finished rig, because the eyes take their parts from its transform here. The target
// may be any object, and the caller can still adjust the component that is returned.
EyesAdjuster& Eyes(SceneObject& rig, SceneObject* target) {
  auto& eyes = rig.AddComponent<EyesAdjuster>();
  eyes.TakeRigParts(rig.GetTransform());
  eyes.target = target;
  return eyes;
}

// The first argument chooses which character is built and the second names the object. Flumo
// appears several times in this scene, and the separate names, such as FlumoInWindow and
// FlumoAtStop, keep those rigs apart.
SceneObject& Character(const std::string& character, const std::string& name, Transform* parent,
                       Vector3 at, const std::string& layer = "Game", int order = 0) {
  SceneObject& rig = CharacterRig::Build(character, parent, order, layer);
  rig.SetName(name);
  rig.GetTransform().SetLocalPosition(at);
  return rig;
}

SceneObject& BuildCamera() {
  SceneObject& object = Group("Main Camera", nullptr, {kRoadX, 0, EventsHolder::CAMERA_Z});
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.orthographic_size = EventsHolder::VIEW_SIZE;
  camera.background = Engine::Color::Hex(0x8ED8FF);
  // Framing is applied after the view size has been set.
  CameraFraming::Frame(camera);
  return object;
}

void BuildNarrator() {
  SceneObject& trainer = CharacterRig::Build("Trainer", nullptr);
  trainer.SetName("Narrator");
  // The sets begin at 0 and run to the right, so at -1000 he is far outside every shot.
  trainer.GetTransform().SetLocalPosition(kNarratorAt);
  trainer.AddComponent<Engine::Animator>().SetController(TrainerAnimations::Controller());
  trainer.AddComponent<TrainerController>().whistleAnimation = TrainerAnimations::WHISTLE_CLIP;
}

// Children 0 and 1 are the wheels; Flumo looks out of the window at the bus's origin.
SceneObject& BuildBus(const std::string& name, Transform* parent, Vector3 at,
                      const std::string& layer, SceneObject*& rider) {
  // The new bus is returned, and its passenger is handed back through rider, so that each caller
  // can give him his own target to look at.
  SceneObject& bus = Group(name, parent, at);
  Transform* t = &bus.GetTransform();
  // The wheels are created first because children are counted in order of creation. A sprite added
  // above these lines would push them away from places 0 and 1.
  WorldParts::Sprite("WheelLeft", "FirstCutScene/bus_wheel", t, kWheelLeft, layer, 41);
  WorldParts::Sprite("WheelRight", "FirstCutScene/bus_wheel", t, kWheelRight, layer, 41);
  // The passenger is layered inside the bus: the back at 0, Flumo from 2, the body at 40 and the
  // wheels at 41. He therefore shows only where the body's art leaves an opening.
  WorldParts::Sprite("BusBack", "FirstCutScene/bus_back", t, kBusBody, layer, 0);
  WorldParts::Sprite("BusBody", "FirstCutScene/bus", t, kBusBody, layer, 40);
  rider = &Character("Flumo", "FlumoInWindow", t, kRiderInWindow, layer, 2);
  rider->GetTransform().SetLocalScale({kRiderScale, kRiderScale, 1});
  return bus;
}

void BuildRoad(EventsHolder& holder, SceneObject& camera) {
  SceneObject& road = Group("Road", nullptr, {kRoadX, 0, 0});
  // Each tile moves by its own MoveBackground component; the bus is a separate child of the road
  // and does not move with them.
  for (int i = 0; i < kRoadTiles; ++i)
    WorldParts::Sprite("RoadTile" + std::to_string(i), "FirstCutScene/road_tile",
                       &road.GetTransform(), {static_cast<float>(i) * kRoadTileWidth, 0, 0},
                       "Background")
        .Owner()
        .AddComponent<MoveBackground>();
  SceneObject* rider = nullptr;
  SceneObject& bus = BuildBus("Bus", &road.GetTransform(), kRoadBus, "Game", rider);
  // The rider looks at the camera, which is why the camera has to be built before the road.
  Eyes(*rider, &camera);
  bus.AddComponent<MoveBus>();
  holder.bus = &bus;
}

void BuildInsideBus(EventsHolder& holder) {
  SceneObject& inside = Group("InsideBus", nullptr, {kInsideX, 0, 0});
  WorldParts::Sprite("Interior", "FirstCutScene/bus_inside", &inside.GetTransform(), {},
                     "Background");
  // The seat's position is on this outer object, and the rig sits at its zero. The clips can then
  // move the rig without losing the seat.
  SceneObject& hero = Group("FlumoInsideBus", &inside.GetTransform(), kSeatedRider);
  SceneObject& rig = Character("Flumo", "FlumoSeated", &hero.GetTransform(), {});
  // The book belongs to the rig, so it goes along with Flumo, and it is also what his eyes follow.
  SceneObject& book =
      WorldParts::Sprite("book", "FirstCutScene/book", &rig.GetTransform(), kBook, "Game", 26)
          .Owner();
  Animate(rig, StoryAnimations::BusRider());
  Eyes(rig, &book).blinkingInterval = 3;
  // Flumo and the interior are switched off separately. Showing the interior alone leaves the seat
  // empty until he is switched on too.
  hero.SetActive(false);
  inside.SetActive(false);
  holder.insideBus = &inside;
  holder.heroInsideBus = &hero;
}

SceneObject& BuildPage(Transform& pages, int index, Vector3 at, int order,
                       const std::string& photo) {
  SceneObject& page = WorldParts::Sprite("Page" + std::to_string(index), "FirstCutScene/album_page",
                                         &pages, at, "Default", order)
                          .Owner();
  // The photo is a child of its page and one order above it, so it turns with the page and stays
  // on top: page 1 is drawn at 6 and its photo at 7.
  WorldParts::Sprite("Photo" + std::to_string(index), photo, &page.GetTransform(), kPhotoOnPage,
                     "Default", order + 1);
  return page;
}

void BuildAlbum(EventsHolder& holder) {
  SceneObject& scene = Group("PhotoAlbumScene", nullptr, {kAlbumX, 0, 0});
  Transform* t = &scene.GetTransform();
  WorldParts::Sprite("Table", "FirstCutScene/album_table", t, {}, "Default", -10);
  WorldParts::Sprite("Album", "FirstCutScene/album", t, kSpine, "Default", 0);
  SceneObject& pages = Group("Pages", t, kSpine);
  // Page 0 lies open on the left; page 1 is turned over it; page 2 waits under page 1.
  BuildPage(pages.GetTransform(), 0, {-kPageWidth, 0, 0}, 2, "FirstCutScene/photo_beach");
  // Order 6 keeps page 1 above both others, before and after it is turned. Pages 0 and 2 can share
  // order 2 because they lie on opposite sides of the spine.
  BuildPage(pages.GetTransform(), 1, {}, 6, "FirstCutScene/photo_bus");
  BuildPage(pages.GetTransform(), 2, {}, 2, "FirstCutScene/photo_cake");
  holder.photoAlbumScene = &scene;
  holder.photoAlbum = &Group("AlbumView", t, {});
  holder.pages = &pages;
  // Only the sprite's path is stored; this photo is not on any page when the album is built.
  holder.firstPhotoChange = "FirstCutScene/photo_cottage";
}

void BuildCottage(EventsHolder& holder) {
  SceneObject& scene = Group("CottageScene", nullptr, {kCottageX, 0, 0});
  Transform* t = &scene.GetTransform();
  // This mark and the bus stop mark are empty objects that are not stored in the holder. Other
  // code can reach them only through the set, so keep their names and their places among the
  // children.
  Group("CameraMark", t, kCottageMark);
  WorldParts::Sprite("Cottage", "FirstCutScene/cottage", t, {}, "Background");
  Group("BusStopMark", t, kStopMark);
  WorldParts::Sprite("BusStop", "FirstCutScene/bus_stop", t, kStopSign, "Game", -5);
  SceneObject* rider = nullptr;
  SceneObject& bus = BuildBus("CottageBus", t, kCottageBusStart, "Game", rider);
  bus.AddComponent<UssualBus>();
  SceneObject& cat = Character("Cat", "Cat", t, kCatStart, "Foreground");
  cat.GetTransform().SetLocalScale({kCatScale, kCatScale, 1});
  Animate(cat, StoryAnimations::Cat());
  // The cat and this Flumo share the Foreground layer, in front of the bus in the Game layer. His
  // parts start at order 10.
  SceneObject& flumo = Character("Flumo", "FlumoAtStop", t, kFlumoAtStop, "Foreground", 10);
  Animate(flumo, StoryAnimations::Greeter());
  Eyes(flumo, &cat);
  Eyes(*rider, &cat);
  // The cottage set holds two Flumos, one in the bus window and one at the stop. The second starts
  // hidden, so he is not seen twice while the bus arrives.
  flumo.SetActive(false);
  holder.cottedgeScene = &scene;
  holder.busCottedge = &bus;
  holder.heroCottedge = &flumo;
  holder.heroInBus = rider;
  holder.catHero = &cat;
}

// The wall round the door; child 0 holds the door (its child 0), hinged on its left.
SceneObject& BuildFrontDoor(const std::string& name, float x, float door_angle) {
  SceneObject& scene = Group(name, nullptr, {x, 0, 0});
  Transform* t = &scene.GetTransform();
  // Created before the wall so that it is child 0 of the set; the door is the only child of the
  // frame, and so its child 0.
  SceneObject& frame = Group("DoorFrame", t, kDoorFrame);
  SceneObject& door = WorldParts::Sprite("Door", "FirstCutScene/door", &frame.GetTransform(),
                                         kDoorHinge, "Game", 10)
                          .Owner();
  // The door turns about its vertical axis. At 72 degrees the flat, orthographic view shows about
  // 0.31 of its width, the cosine of the angle; at 0 it is closed and fully seen.
  door.GetTransform().SetLocalEulerAngles({0, door_angle, 0});
  WorldParts::Sprite("Wall", "FirstCutScene/door_wall", t, {}, "Background");
  return scene;
}

void BuildDoors(EventsHolder& holder, SceneObject& camera) {
  holder.doorScene = &BuildFrontDoor("DoorScene", kDoorX, 0);
  // The opened door is a second set with its own wall and door, not the first one turned. The
  // cousin is added after the frame, so the frame remains child 0.
  SceneObject& opened = BuildFrontDoor("OpenedDoorScene", kOpenedDoorX, kOpenedDoorAngle);
  SceneObject& cousin =
      Character("Relative", "CousinAtDoor", &opened.GetTransform(), kCousinInDoor, "Game");
  Animate(cousin, StoryAnimations::Cousin());
  Eyes(cousin, &camera);
  holder.openedDoorScene = &opened;
  holder.cousinOpenedDoor = &cousin;
}

void BuildHouse(EventsHolder& holder) {
  SceneObject& scene = Group("InsideHouseScene", nullptr, {kHouseX, 0, 0});
  Transform* t = &scene.GetTransform();
  // Raised with the camera, which looks at the room from 0.2 higher.
  WorldParts::Sprite("Room", "FirstCutScene/room", t, {0, 0.2f, 0}, "Background");
  WorldParts::Sprite("Bed", "FirstCutScene/bed", t, kBed, "Game", -10)
      .GetTransform()
      .SetLocalScale({kBedScale, kBedScale, 1});
  SceneObject& hero = Group("FlumoInHouse", t, kFlumoOnBed);
  SceneObject& flumo = Character("Flumo", "FlumoRig", &hero.GetTransform(), {});
  SceneObject& cousin = Character("Relative", "Cousin", t, kCousinInRoom);
  // Both rigs are built before either gets eyes, because each looks at the other's head. Each rig
  // must have a child named "head" for this.
  Eyes(flumo, &cousin.GetTransform().Find("head")->Owner());
  Eyes(cousin, &flumo.GetTransform().Find("head")->Owner());
  // The holder gets the animators themselves here, so the story can drive both characters
  // directly.
  holder.heroAnimator = &Animate(flumo, StoryAnimations::HouseFlumo());
  holder.cousinAnimator = &Animate(cousin, StoryAnimations::Cousin());
  // Only Flumo is hidden at first; the room and his cousin stay active.
  hero.SetActive(false);
  holder.insideHouseScene = &scene;
  holder.heroHouse = &hero;
}

}  // namespace

void FirstCutScene::Build() {
  SceneObject& camera = BuildCamera();
  BuildNarrator();
  SceneObject& director = SceneObject::Create("EventsHolder");
  // Inactive while it is being filled, so that the EventsHolder does not start running with sets
  // it has not been given yet. The components can still be added and their fields set.
  director.SetActive(false);
  auto& holder = director.AddComponent<EventsHolder>();
  holder.street = &director.AddComponent<Engine::AudioSource>();
  // The builders do not depend on one another, but the road and the doors need the camera as a
  // target for eyes.
  BuildRoad(holder, camera);
  BuildInsideBus(holder);
  BuildAlbum(holder);
  BuildCottage(holder);
  BuildDoors(holder, camera);
  BuildHouse(holder);
  // Has to stay the last step: from here on the holder may use anything the builders stored in it.
  director.SetActive(true);
}
