#pragma once
#include <string>

#include "audio/PlayingSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

// The first story: Flumo rides the bus to his cousin's cottage. One scene, one chain of shots;
// each moves the camera to its part of the scene, plays its sounds and lines and schedules the
// next, mostly when a line ends. Lines go through the trainer, so they queue like all his
// speech; one that comes back with no length (-1 or 0) only makes its wait shorter. Every wait
// is on game time, so a paused game holds the whole chain.
class EventsHolder : public Engine::Component, public SceneInstance<EventsHolder> {
 public:
  enum class Shot { Road, InsideBus, PhotoAlbum, Cottage, BusLeaves, Door, OpenedDoor, House };

  static constexpr float CAMERA_Z = -10;
  static constexpr float VIEW_SIZE = 5;
  static constexpr const char* ROAD_SOUND = "Avtobus";
  static constexpr const char* INSIDE_SOUND = "Avtobus2";
  static constexpr const char* PHOTO_SOUND = "buttonsSound";
  static constexpr const char* PAGE_SOUND = "perevorachivaet listok";
  static constexpr const char* LAUGH_SOUND = "Dzi smex 2";
  static constexpr const char* DOOR_SOUND = "Skrip";
  // How far the cottage bus drives past its stop before the story forgets it.
  static constexpr float DEPARTURE_DISTANCE = 20;
  static constexpr int PHOTO_GROWTH_FRAMES = 20;
  static constexpr float PHOTO_GROWTH = 0.045f;
  static constexpr float DOOR_OPEN_ANGLE = 33;

  Engine::Ref<Engine::SceneObject> bus;
  Engine::Ref<Engine::SceneObject> insideBus;
  Engine::Ref<Engine::SceneObject> heroInsideBus;
  // Child 0 is the camera mark, child 2 the bus stop mark.
  Engine::Ref<Engine::SceneObject> cottedgeScene;
  Engine::Ref<Engine::SceneObject> busCottedge;
  Engine::Ref<Engine::SceneObject> heroCottedge;
  Engine::Ref<Engine::SceneObject> heroInBus;
  Engine::Ref<Engine::SceneObject> catHero;
  Engine::Ref<Engine::SceneObject> photoAlbumScene;
  Engine::Ref<Engine::SceneObject> photoAlbum;
  // The pages are its children; child 0 of each page is its photo.
  Engine::Ref<Engine::SceneObject> pages;
  std::string firstPhotoChange;
  // The door is child 0 of its child 0.
  Engine::Ref<Engine::SceneObject> doorScene;
  Engine::Ref<Engine::SceneObject> openedDoorScene;
  Engine::Ref<Engine::SceneObject> insideHouseScene;
  Engine::Ref<Engine::SceneObject> cousinOpenedDoor;
  Engine::Ref<Engine::SceneObject> heroHouse;
  Engine::Ref<Engine::Animator> heroAnimator;
  Engine::Ref<Engine::Animator> cousinAnimator;
  Engine::Ref<Engine::AudioSource> street;
  std::string streetSound;
  TOLM::Audio::PlayingSound bus_sound;

  // Stops the bus sound playing and loops `snd` instead.
  void PlayBusAudio(const std::string& snd);
  void ReleaseBus();

  // The road bus's first frame hands over the point of Flumo's window.
  void FlyToBus(Engine::Vector3 point);
  void HideBusAndShowInside();
  void ShowPhotoAlbum();
  void ShowCottedgeAndMoveBus();
  void SpawnFlumoAndMoveBusAway();
  void ShowDoorScene();
  void OpenedDoorScene();
  void ShowInsideScene();

  Shot CurrentShot() const { return shot_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Road(Engine::Vector3 point);
  Engine::Routine Album();
  Engine::Routine ShowPhoto(Engine::Transform& photo, float factor);
  void TurnPage(Engine::Transform& page);
  Engine::Routine Departure();
  Engine::Routine House();
  Engine::Transform* Page(int index) const;
  Engine::Transform* Photo(int index) const;
  void Later(float delay, void (EventsHolder::*shot)());
  // Every shot sets the camera's size again: sizes are written for 16:9 and scaled by the
  // framing the camera got for this screen.
  void Aim(Engine::Vector3 at);
  float Framed(float size) const;
  static float Say(const std::string& line, bool sitting = false);

  Shot shot_ = Shot::Road;
  float framed_size_ = VIEW_SIZE;
};
