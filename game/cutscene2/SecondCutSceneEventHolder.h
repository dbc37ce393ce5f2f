#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

class SecCutSceneHero;

// The closing story, on the scrolling world it moves: Flumo runs while the world goes by, his
// belly slims in two steps and he gets his new head, the trainer speaks, and when the line ends
// he jumps onto the ledge. Landed, the scene freezes into a photo that goes into the album, whose
// pages turn one after another before the map opens. Every wait is a delayed call on game time,
// so the whole chain stands still while the game is paused; the calls outlive the world object,
// which is switched off when the photo is taken.
class SecondCutSceneEventHolder : public LevelComponent,
                                  public SceneInstance<SecondCutSceneEventHolder> {
 public:
  static constexpr float START_SPEED = 4;
  static constexpr float MAX_SPEED = 6;
  static constexpr float FIRST_STAGE_AT = 3;
  static constexpr float SECOND_STAGE_AT = 4;
  static constexpr float FRAME_FADE = 0.5f;
  static constexpr float INTO_ALBUM_DELAY = 0.5f;
  static constexpr float INTO_ALBUM_DURATION = 1.3f;
  static constexpr float INTO_ALBUM_SHIFT = 5.6f;
  static constexpr float INTO_ALBUM_SCALE = 0.7f;
  static constexpr float PAGE_TURN = 1.5f;
  static constexpr float PHOTO_SWAP_DELAY = 0.45f;
  static constexpr float MAP_DELAY = 1.3f;
  static constexpr int TURNED_PAGE_RAISE = 5;
  static constexpr float DARKEN = 1;
  static constexpr float LAST_SCENE_HOLD = 3;

  // World units per second.
  float speed = 0;
  bool isRunning = true;
  bool gameEnded = false;
  std::array<std::string, 2> bellySprites;
  Engine::Ref<Engine::SpriteRenderer> bellySpriteRenderer;
  std::string headSprite;
  Engine::Ref<Engine::SpriteRenderer> headSpriteRenderer;
  Engine::Ref<SecCutSceneHero> hero;
  Engine::Ref<Engine::SceneObject> frame;
  Engine::Ref<Engine::SceneObject> photoAlbumScene;
  // In order; child 0 of each is its photo.
  std::vector<Engine::Ref<Engine::SceneObject>> pages;
  std::string firstPhotoChange;
  Engine::Ref<Engine::SceneObject> lastScene;
  // The ledge rides with the world; it is placed where Flumo will be when he lands. Its x is
  // its centre, `landingOffset` from where his feet come down.
  Engine::Ref<Engine::SceneObject> ledge;
  float landingOffset = 0;

  // Called by Flumo when his jump lands.
  void StopOnJump();
  void SetBellySprite(const std::string& sprite);
  // An ending the chain does not use: dark, the camera on `lastScene`, light again, the map.
  void GoToLastScene();

  bool MapSwitchScheduled() const { return mapScheduled_; }

  void Awake() override;
  void Start() override;

 protected:
  void LevelUpdate() override;

 private:
  void Later(float delay, std::function<void()> call);
  void PlaceLedge(float seconds_to_landing);
  void ChangeShape(const std::string& belly, bool new_head);
  void IntoTheAlbum();
  void TurnPage(std::size_t page, std::size_t counter);
  void ScheduleMap(float delay);
  void ShowLastScene();

  bool mapScheduled_ = false;
};
