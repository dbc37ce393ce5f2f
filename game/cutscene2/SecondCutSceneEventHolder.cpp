/*
 * Runs the closing story as a chain of delayed calls: the world scrolls left while the hero's
 * shape changes twice, a line plays and the jump follows it. His landing calls StopOnJump, which
 * ends the scroll and opens the album; he slides onto a page, the pages turn one after another and
 * the map scene loads. GoToLastScene is another path to the map, through a darkened cut to a
 * different part of the scene.
 */
#include "game/cutscene2/SecondCutSceneEventHolder.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/ComponentTweens.h"
#include "game/cutscene2/SecCutSceneHero.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerController.h"
#include "scenes/SceneLoader.h"

namespace {

using TOLM::Audio::AudioController;
using TOLM::Audio::StreamGroup;

constexpr const char* kLine = "hp-49";
constexpr const char* kShapeSound = "buttonsSound";
constexpr const char* kPhotoSound = "SINIY KRUPAN 1";
constexpr const char* kPageSound = "perevorachivaet listok";
constexpr float kCameraZ = -10;

void Play(const char* clip) {
  AudioController::PlaySound(clip, StreamGroup::FX, 1);
}

// Takes null, so callers can pass a missing frame or photo straight in.
Engine::SpriteRenderer* SpriteOf(Engine::SceneObject* object) {
  return object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

Engine::SceneObject* PhotoOf(Engine::SceneObject& page) {
  Engine::Transform& t = page.GetTransform();
  return t.ChildCount() > 0 ? &t.GetChild(0)->Owner() : nullptr;
}

}  // namespace

void SecondCutSceneEventHolder::Awake() {
  Publish(*this);
}

void SecondCutSceneEventHolder::Start() {
  // Must come before PlaceLedge, which multiplies by it.
  speed = START_SPEED;
  Later(FIRST_STAGE_AT, [this] { ChangeShape(bellySprites[0], true); });
  Later(SECOND_STAGE_AT, [this] { ChangeShape(bellySprites[1], false); });
  TrainerController* trainer = TrainerController::GetInstance();
  // A line that waits behind other speech (-1) or the whistle (0) does not hold the jump back.
  const float line = std::max(trainer ? trainer->Say(kLine, false) : 0.0f, 0.0f);
  PlaceLedge(line + SecCutSceneHero::JumpSeconds());
  Later(line, [this] {
    if (hero) hero->Jump();
  });
}

void SecondCutSceneEventHolder::LevelUpdate() {
  if (!isRunning || gameEnded) return;
  GetTransform().Translate({-speed * Engine::Time::DeltaTime(), 0, 0});
}

void SecondCutSceneEventHolder::Later(float delay, std::function<void()> call) {
  // These calls run from the tween system, not LevelUpdate; StopOnJump relies on that, as it
  // schedules the album after switching off its own owner.
  Engine::Tweens::DelayedCall(delay, std::move(call)).SetTarget(*this);
}

void SecondCutSceneEventHolder::PlaceLedge(float seconds_to_landing) {
  if (!ledge || !hero) return;
  Engine::Transform& step = ledge->GetTransform();
  Engine::Vector3 at = step.Position();
  // The scroll carries the ledge left by speed * seconds before the landing, so it starts that
  // much further right: at speed 3 with 2 s to go, 6 units beyond the hero's x plus landingOffset.
  at.x = hero->GetTransform().Position().x + landingOffset + speed * seconds_to_landing;
  step.SetPosition(at);
}

void SecondCutSceneEventHolder::SetBellySprite(const std::string& sprite) {
  if (bellySpriteRenderer) bellySpriteRenderer->SetSprite(sprite);
}

void SecondCutSceneEventHolder::ChangeShape(const std::string& belly, bool new_head) {
  SetBellySprite(belly);
  if (new_head && headSpriteRenderer) headSpriteRenderer->SetSprite(headSprite);
  Play(kShapeSound);
}

void SecondCutSceneEventHolder::StopOnJump() {
  isRunning = false;
  if (frame) frame->SetActive(true);
  if (photoAlbumScene) photoAlbumScene->SetActive(true);
  if (Engine::SpriteRenderer* picture = SpriteOf(frame.Get()))
    Engine::ComponentTweens::Fade(*picture, 1, FRAME_FADE);
  Owner().SetActive(false);
  Play(kPhotoSound);
  Later(INTO_ALBUM_DELAY, [this] { IntoTheAlbum(); });
}

// Flumo's photo slides onto page 1 and shrinks to the page's size.
void SecondCutSceneEventHolder::IntoTheAlbum() {
  if (!hero || pages.size() < 2 || !pages[1]) return;
  Engine::Transform& body = hero->GetTransform();
  // Both targets are read before SetParent, the scale from his old local scale. Once under page 1
  // he belongs to it as it turns, until the photo swap hides him.
  Engine::TransformTweens::Move(body, body.Position() + Engine::Vector3{INTO_ALBUM_SHIFT, 0, 0},
                                INTO_ALBUM_DURATION);
  Engine::TransformTweens::Scale(body, body.LocalScale() * INTO_ALBUM_SCALE, INTO_ALBUM_DURATION);
  body.SetParent(&pages[1]->GetTransform());
  Later(INTO_ALBUM_DURATION, [this] { TurnPage(1, 1); });
}

void SecondCutSceneEventHolder::TurnPage(std::size_t page, std::size_t counter) {
  // Page and counter arrive equal, then counter is raised to name the next page. With 4 pages, 1
  // turns, 2 turns and schedules the map, and 3 returns at counter 4 without turning.
  if (page >= pages.size() || !pages[page]) return;
  Engine::SceneObject& sheet = *pages[page];
  if (counter == 1)
    Later(PHOTO_SWAP_DELAY, [this] {
      // The live hero gives way to a still photo on the page; both change in one call, so neither
      // is missing in between.
      if (Engine::SceneObject* photo = pages[1] ? PhotoOf(*pages[1]) : nullptr) {
        if (Engine::SpriteRenderer* picture = SpriteOf(photo)) picture->SetSprite(firstPhotoChange);
        photo->SetActive(true);
      }
      if (hero) hero->Owner().SetActive(false);
    });
  // True for the last page that turns. Sheet and photo are raised by the same amount, which keeps
  // their order relative to each other.
  if (page + 2 == pages.size()) {
    for (Engine::SceneObject* part : {&sheet, PhotoOf(sheet)})
      if (Engine::SpriteRenderer* picture = SpriteOf(part)) picture->order += TURNED_PAGE_RAISE;
    Later(PHOTO_SWAP_DELAY, [this, page] {
      if (!pages[page]) return;
      if (Engine::SceneObject* photo = PhotoOf(*pages[page])) photo->SetActive(false);
    });
    ScheduleMap(MAP_DELAY);
  }
  ++counter;
  // The last page stays where it is.
  if (counter >= pages.size()) return;
  Engine::Transform& t = sheet.GetTransform();
  const Engine::Vector3 angles = t.LocalEulerAngles();
  // The next turn starts only when this one completes; the Ref is checked because the holder may
  // be gone by then.
  Engine::TransformTweens::LocalRotate(t, {angles.x, -180, angles.z}, PAGE_TURN)
      .OnComplete([self = Engine::Ref<SecondCutSceneEventHolder>(this), counter] {
        if (self) self->TurnPage(counter, counter);
      });
  Play(kPageSound);
}

void SecondCutSceneEventHolder::ScheduleMap(float delay) {
  mapScheduled_ = true;
  Later(delay, [] { TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene); });
}

void SecondCutSceneEventHolder::GoToLastScene() {
  ScreenOpacity* dimmer = ScreenOpacity::GetInstance();
  if (!dimmer) {
    ShowLastScene();
    return;
  }
  // The camera moves only after the darkening completes, which hides the cut.
  dimmer->MakeSmoothDarker(1, DARKEN).OnComplete(
      [self = Engine::Ref<SecondCutSceneEventHolder>(this)] {
        if (self) self->ShowLastScene();
      });
}

void SecondCutSceneEventHolder::ShowLastScene() {
  Engine::Camera* camera = Engine::Camera::Main();
  // A missing camera or scene skips only the move; the brightening and the map load still follow,
  // so the story ends either way.
  if (camera && lastScene) {
    Engine::Vector3 at = lastScene->GetTransform().Position();
    at.z = kCameraZ;
    camera->GetTransform().SetPosition(at);
  }
  if (ScreenOpacity* dimmer = ScreenOpacity::GetInstance()) dimmer->MakeSmoothNormal(DARKEN);
  ScheduleMap(LAST_SCENE_HOLD);
}
