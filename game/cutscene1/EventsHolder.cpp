/*
 * Plays the cutscene as a chain of shots: the road, the inside of the bus, the photo album, the
 * cottage, the bus leaving, the door, the greeting and the house, after which the map scene loads.
 * FlyToBus begins the chain; neither Awake nor Start does. One shot leads to the next through a
 * finished tween, a delayed call or the end of a routine, and several waits are as long as a
 * spoken line. The shots share the camera, which Aim resets, and a single handle for the looping
 * bus sound.
 */
#include "game/cutscene1/EventsHolder.h"

#include <algorithm>
#include <cmath>

#include "ads/SmallBannerAdLifecycle.h"
#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/ComponentTweens.h"
#include "game/cutscene1/BusDeparture.h"
#include "game/cutscene1/MoveBus.h"
#include "game/cutscene1/UssualBus.h"
#include "game/shell/LevelPause.h"
#include "game/shell/TrainerController.h"
#include "scenes/SceneLoader.h"

namespace {

using Engine::Ease;
using Engine::Vector3;
using Engine::Wait;
using TOLM::ADS::Core::AdPosition;
using TOLM::Audio::AudioController;
using TOLM::Audio::StreamGroup;

constexpr float kInsideDrift = 2.5f;
constexpr float kInsideZoom = 3.5f;
constexpr float kInsideDuration = 3;
constexpr float kInsideShot = 5;
constexpr float kCatWalk = 10;
constexpr float kCatWalkDuration = 10;
constexpr float kCottageLower = 1;
constexpr float kBusArrival = 2;
constexpr float kCottageShot = 2;
constexpr float kAfterLaugh = 0.7f;
constexpr float kDoorDelay = 1.3f;
constexpr float kDoorTurn = 1.5f;
constexpr float kCreakInto = 0.5f;
constexpr float kAfterGreeting = 0.5f;
constexpr float kHouseHigher = 0.2f;
constexpr Vector3 kJumpTo{-0.85f, -2.8f, 0};
constexpr float kJumpDuration = 0.6f;
constexpr float kStreetVolume = 0.6f;

float Play(const char* clip) {
  return AudioController::PlaySound(clip, StreamGroup::FX, 1, false).TimeLeft();
}

// A line that did not start (-1 or 0) gives no wait.
float WaitFor(float length) {
  // Some callers add their pause before the clamp and some after it. For a line that returns -1,
  // WaitFor(-1 + 0.7) is no wait at all, while WaitFor(-1) + 1 is still a full second.
  return std::max(0.0f, length);
}

void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

Engine::Camera* MainCamera() {
  return Engine::Camera::Main();
}

// The small banner goes away while the door opens and comes back in the house; nothing happens
// while no banner lifecycle is registered.
void SmallBanner(bool visible) {
  if (auto* lifecycle = TOLM::ADS::Core::BannerLifecycleRegistry::smallBannerLifecycle())
    lifecycle->OverrideSettings(visible, AdPosition::Undefined, {});
}

// Zero counts as positive, so the result is never 0.
float Sign(float v) {
  return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

void EventsHolder::Awake() {
  Publish(*this);
  // The camera is framed for the screen when it is built, before the director wakes.
  if (const Engine::Camera* camera = MainCamera()) framed_size_ = camera->orthographic_size;
}

// Scales a zoom written for VIEW_SIZE to the screen's own framing: if the framed size is 1.2 times
// VIEW_SIZE, 2.5 becomes 3.
float EventsHolder::Framed(float size) const {
  return size * framed_size_ / VIEW_SIZE;
}

void EventsHolder::Start() {
  // Played on the `street` source, because ShowInsideScene silences the street by stopping that
  // source.
  if (street && !streetSound.empty())
    AudioController::PlaySound(streetSound, street.Get(), StreamGroup::FX, kStreetVolume, true);
}

void EventsHolder::OnDestroy() {
  ReleaseBus();
}

void EventsHolder::PlayBusAudio(const std::string& snd) {
  // There is one handle for the bus sounds, and they loop. Overwriting it without stopping the old
  // sound first would leave that sound running with nothing to stop it by.
  ReleaseBus();
  bus_sound = AudioController::PlaySound(snd, StreamGroup::FX, 1, true);
}

void EventsHolder::ReleaseBus() {
  bus_sound.Stop();
}

float EventsHolder::Say(const std::string& line, bool sitting) {
  TrainerController* trainer = TrainerController::GetInstance();
  if (!trainer) {
    Engine::Log::Warning("EventsHolder: no trainer for " + line);
    // Zero reads as a line of no length, so the shots go on without a trainer.
    return 0;
  }
  return trainer->Say(line, sitting);
}

void EventsHolder::Later(float delay, void (EventsHolder::*shot)()) {
  // The lambda holds a bare `this`, so the call is given this object as its target.
  Engine::Tweens::DelayedCall(delay, [this, shot] { (this->*shot)(); }).SetTarget(*this);
}

void EventsHolder::Aim(Vector3 at) {
  if (Engine::Camera* camera = MainCamera()) {
    // Every aim also undoes the zoom of the shot before, so a zoom has to be started after it.
    // Only x and y are taken from the point; the depth stays at CAMERA_Z.
    camera->orthographic_size = framed_size_;
    camera->GetTransform().SetPosition({at.x, at.y, CAMERA_Z});
  }
}

void EventsHolder::FlyToBus(Vector3 point) {
  shot_ = Shot::Road;
  Engine::StartRoutine(*this, Road(point));
}

Engine::Routine EventsHolder::Road(Vector3 point) {
  co_yield Wait::Seconds(2.5f);
  Engine::Camera* camera = MainCamera();
  if (!camera) co_return;
  Engine::TransformTweens::Move(camera->GetTransform(), point, 3.5f);
  // The first zoom lasts exactly as long as the line. A line of 4 seconds puts the cut to the
  // inside of the bus at 2.5 + 4 + 0.7 = 7.2 seconds after the routine starts.
  const float zoom = WaitFor(Say("hp-2"));
  Engine::ComponentTweens::OrthoSize(*camera, Framed(2.5f), zoom)
      .SetEase(Ease::Linear)
      .OnComplete([this, camera] {
        Engine::ComponentTweens::OrthoSize(*camera, Framed(0.5f), 0.7f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { HideBusAndShowInside(); });
      });
}

void EventsHolder::HideBusAndShowInside() {
  shot_ = Shot::InsideBus;
  if (bus) bus->SetActive(false);
  if (insideBus) insideBus->SetActive(true);
  if (heroInsideBus) {
    heroInsideBus->SetActive(true);
    if (auto* animator = heroInsideBus->GetComponentInChildren<Engine::Animator>())
      animator->SetTrigger("sit_book_talk");
  }
  // Has to come before the tweens below: the drift's end is worked out from where the camera
  // stands now, and the zoom starts from the size that is reset here.
  if (insideBus) Aim(insideBus->GetTransform().Position());
  if (Engine::Camera* camera = MainCamera()) {
    Engine::TransformTweens::MoveX(
        camera->GetTransform(), camera->GetTransform().Position().x - kInsideDrift, kInsideDuration)
        .SetEase(Ease::Linear);
    Engine::ComponentTweens::OrthoSize(*camera, Framed(kInsideZoom), kInsideDuration)
        .SetEase(Ease::Linear);
  }
  Say("hp-3", true);
  PlayBusAudio(INSIDE_SOUND);
  // Counted from the start of the shot and not from the end of the line: the drift and zoom take 3
  // seconds, then the camera rests for 2.
  Later(kInsideShot, &EventsHolder::ShowPhotoAlbum);
}

void EventsHolder::ShowPhotoAlbum() {
  shot_ = Shot::PhotoAlbum;
  MoveBus::moving = false;
  if (photoAlbum) Aim(photoAlbum->GetTransform().Position());
  Engine::StartRoutine(*this, Album());
}

// Null when the album or the page is missing, so the caller skips that photo and keeps its timing.
// The index is not checked for being negative; the calls here pass 0 to 2.
Engine::Transform* EventsHolder::Page(int index) const {
  if (!pages || index >= pages->GetTransform().ChildCount()) return nullptr;
  return pages->GetTransform().GetChild(index);
}

Engine::Transform* EventsHolder::Photo(int index) const {
  Engine::Transform* page = Page(index);
  return page && page->ChildCount() > 0 ? page->GetChild(0) : nullptr;
}

Engine::Routine EventsHolder::Album() {
  // Each photo runs as a routine of its own, so its flight does not hold up the schedule below.
  const auto show = [this](int page, float factor) {
    if (Engine::Transform* photo = Photo(page))
      Engine::StartRoutine(*this, ShowPhoto(*photo, factor));
  };
  // From the start, photos 0 and 1 come up at 0.5 and 2.5 seconds, page 1 turns at 4.5, its photo
  // returns at 6.5 with the sprite TurnPage gave it, photo 2 follows at 8.5, and the cottage shot
  // begins at 10.9.
  co_yield Wait::Seconds(0.5f);
  show(0, 1);
  co_yield Wait::Seconds(2);
  show(1, 1);
  co_yield Wait::Seconds(2);
  if (Engine::Transform* page = Page(1)) TurnPage(*page);
  co_yield Wait::Seconds(2);
  show(1, 0.5f);
  co_yield Wait::Seconds(2);
  show(2, 0.5f);
  co_yield Wait::Seconds(2.4f);
  ShowCottedgeAndMoveBus();
}

// The photo jumps up in front of everything, swells for a moment and goes back to its page.
Engine::Routine EventsHolder::ShowPhoto(Engine::Transform& photo, float factor) {
  Engine::Ref<Engine::Transform> held = &photo;
  // Place and scale are noted before anything moves, since the way back at the end needs them.
  const Vector3 start = photo.Position();
  const Vector3 size = photo.LocalScale();
  const Engine::Camera* camera = MainCamera();
  const Vector3 view = camera ? camera->GetTransform().Position() : start;
  Engine::TransformTweens::Move(photo, {view.x, view.y + 1, start.z}, 0.5f).SetEase(Ease::Linear);
  Play(PHOTO_SOUND);
  auto* sprite = photo.Owner().GetComponent<Engine::SpriteRenderer>();
  Engine::Ref<Engine::SpriteRenderer> picture = sprite;
  if (sprite) sprite->SetSortingLayer("BeyondAll");
  for (int frame = 0; frame < PHOTO_GROWTH_FRAMES;) {
    co_yield Wait::NextFrame();
    // A paused frame is not counted, so a pause does not cost the photo any of its growth steps.
    if (!held || LevelPause::Paused()) continue;
    const Vector3 now = held->LocalScale();
    const float step = PHOTO_GROWTH * factor;
    // The step follows the sign of the scale so that a mirrored photo grows as well: with a step
    // of 0.1, -1 becomes -1.1 and not -0.9.
    held->SetLocalScale({now.x + step * Sign(now.x), now.y + step * Sign(now.y), now.z});
    ++frame;
  }
  co_yield Wait::Seconds(0.5f);
  if (!held) co_return;
  Engine::TransformTweens::Scale(*held, size, 0.6f);
  // The photo stays in front until it has landed. It then goes to the "Default" layer, whatever
  // layer it was on before.
  Engine::TransformTweens::Move(*held, start, 0.6f).OnComplete([picture] {
    if (picture) picture->SetSortingLayer("Default");
  });
}

// The page turns over the spine; its photo changes while it is on edge.
void EventsHolder::TurnPage(Engine::Transform& page) {
  Engine::Tweens::To(
      page, [&page] { return page.LocalEulerAngles().y; },
      [&page](float y) {
        Vector3 angles = page.LocalEulerAngles();
        angles.y = y;
        page.SetLocalEulerAngles(angles);
      },
      -180.0f, 2);
  Engine::Transform* photo = page.ChildCount() > 0 ? page.GetChild(0) : nullptr;
  if (photo) {
    Engine::Ref<Engine::SpriteRenderer> picture =
        photo->Owner().GetComponent<Engine::SpriteRenderer>();
    // The 0.6 seconds belong to the 2-second turn above: another length or easing would change how
    // far the page has turned when the sprite is swapped.
    Engine::Tweens::DelayedCall(0.6f, [picture, sprite = firstPhotoChange] {
      if (picture) picture->SetSprite(sprite);
    }).SetTarget(*photo);
  }
  Play(PAGE_SOUND);
}

void EventsHolder::ShowCottedgeAndMoveBus() {
  shot_ = Shot::Cottage;
  PlayBusAudio(ROAD_SOUND);
  if (catHero)
    Engine::TransformTweens::MoveX(
        catHero->GetTransform(), catHero->GetTransform().Position().x + kCatWalk, kCatWalkDuration)
        .SetEase(Ease::Linear);
  Engine::Transform* scene = cottedgeScene ? &cottedgeScene->GetTransform() : nullptr;
  // Child 0 is the point to look at and child 2 the place where the bus stops, so at least three
  // children are needed. With fewer, the camera and the bus stay put, but the next shot is still
  // scheduled below.
  if (scene && scene->ChildCount() > 2) {
    Aim(scene->GetChild(0)->Position() - Vector3{0, kCottageLower, 0});
    UssualBus::moving = true;
    if (busCottedge)
      Engine::TransformTweens::MoveX(busCottedge->GetTransform(), scene->GetChild(2)->Position().x,
                                     kBusArrival)
          .OnComplete([this] {
            UssualBus::moving = false;
            if (heroCottedge) heroCottedge->SetActive(true);
            if (heroInBus) heroInBus->SetActive(false);
          });
  }
  Later(kCottageShot, &EventsHolder::SpawnFlumoAndMoveBusAway);
}

void EventsHolder::SpawnFlumoAndMoveBusAway() {
  shot_ = Shot::BusLeaves;
  UssualBus::moving = true;
  // Runs beside the spoken line, so the bus can still be driving when the door shot begins.
  Engine::StartRoutine(*this, Departure());
  Play(LAUGH_SOUND);
  Later(WaitFor(Say("hp-4") + kAfterLaugh), &EventsHolder::ShowDoorScene);
}

// Stepped every frame but only while game time runs: a paused game leaves the bus where it is.
Engine::Routine EventsHolder::Departure() {
  Engine::Transform* scene = cottedgeScene ? &cottedgeScene->GetTransform() : nullptr;
  if (!busCottedge || !scene || scene->ChildCount() < 3) co_return;
  // Measured from the stop and not from the bus, so the end point is the same wherever the bus is
  // when it sets off.
  const float end = scene->GetChild(2)->Position().x + DEPARTURE_DISTANCE;
  BusDeparture departure;
  // The bus is tested again after each yield, as it may be gone by the time the routine resumes.
  while (busCottedge && busCottedge->GetTransform().Position().x < end) {
    if (!LevelPause::Paused())
      busCottedge->GetTransform().Translate({departure.Step(Engine::Time::DeltaTime()), 0, 0});
    co_yield Wait::NextFrame();
  }
}

void EventsHolder::ShowDoorScene() {
  shot_ = Shot::Door;
  ReleaseBus();
  SmallBanner(false);
  if (!doorScene) return;
  Aim(doorScene->GetTransform().Position());
  Engine::Transform& holder = doorScene->GetTransform();
  // The door is the first child of the holder's first child. Without it the shot still lasts the
  // usual 1.3 + 1.5 = 2.8 seconds before the story moves on.
  if (holder.ChildCount() == 0 || holder.GetChild(0)->ChildCount() == 0) {
    Engine::Log::Warning("EventsHolder: the door shot has no door");
    Later(kDoorDelay + kDoorTurn, &EventsHolder::OpenedDoorScene);
    return;
  }
  Engine::Transform& door = *holder.GetChild(0)->GetChild(0);
  Vector3 open = door.LocalEulerAngles();
  open.y = DOOR_OPEN_ANGLE;
  Engine::TransformTweens::LocalRotate(door, open, kDoorTurn)
      .SetEase(Ease::Linear)
      .SetDelay(kDoorDelay)
      .OnComplete([this] { OpenedDoorScene(); });
  // The creak comes 1.8 seconds into the shot, half a second after the door starts to move.
  Engine::Tweens::DelayedCall(kDoorDelay + kCreakInto, [] { Play(DOOR_SOUND); }).SetTarget(*this);
}

void EventsHolder::OpenedDoorScene() {
  shot_ = Shot::OpenedDoor;
  if (openedDoorScene) Aim(openedDoorScene->GetTransform().Position());
  Engine::Ref<Engine::Animator> cousin =
      cousinOpenedDoor ? cousinOpenedDoor->GetComponentInChildren<Engine::Animator>() : nullptr;
  Trigger(cousin, "talking");
  const float wait = WaitFor(Say("hp-5") + kAfterGreeting);
  // Not done through Later, which takes only a method without arguments: the cousin's animator has
  // to be carried along and told to stop talking just before the cut.
  Engine::Tweens::DelayedCall(wait, [this, cousin] {
    Trigger(cousin, "stopTalking");
    ShowInsideScene();
  }).SetTarget(*this);
}

void EventsHolder::ShowInsideScene() {
  shot_ = Shot::House;
  SmallBanner(true);
  if (street) street->Stop();
  if (insideHouseScene)
    Aim(insideHouseScene->GetTransform().Position() + Vector3{0, kHouseHigher, 0});
  if (heroHouse) heroHouse->SetActive(true);
  Trigger(cousinAnimator, "talking");
  Trigger(heroAnimator, "sit");
  Engine::StartRoutine(*this, House());
}

Engine::Routine EventsHolder::House() {
  // Played directly on the voice group and not through the trainer, so this line is heard even
  // when there is none.
  const float call = AudioController::PlaySound("hp-6", StreamGroup::VOICE, 1, false).TimeLeft();
  co_yield Wait::Seconds(WaitFor(call) + 1);
  Trigger(heroAnimator, "jumpFromBad");
  if (heroHouse)
    Engine::TransformTweens::LocalMove(heroHouse->GetTransform(), kJumpTo, kJumpDuration);
  Trigger(cousinAnimator, "stopTalking");
  // Covers the 0.6-second jump and leaves half a second before the next line.
  co_yield Wait::Seconds(1.1f);
  co_yield Wait::Seconds(WaitFor(Say("hp-7")) + 1);
  Trigger(cousinAnimator, "talking");
  co_yield Wait::Seconds(WaitFor(Say("hp-8")) + 0.3f);
  Trigger(cousinAnimator, "stopTalking");
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->ForceWhistle();
  // Gives the whistle two seconds before the scene changes. If none of the three lines starts, the
  // routine still takes 1 + 1.1 + 1 + 0.3 + 2 = 5.4 seconds.
  co_yield Wait::Seconds(2);
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
}
