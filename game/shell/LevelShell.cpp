/*
 * Assembles what the levels share: camera, clock, counter, award labels, end panel, pause menu and
 * trainer. Build creates two inactive roots, one for the world and one for the canvas, and hangs
 * everything except the camera below them. The caller can then add to the returned shell, point
 * awards at their origin and name the controls to hide, and calls Open last to bring both roots to
 * life.
 */
#include "game/shell/LevelShell.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CameraFraming.h"
#include "game/common/CharacterRig.h"
#include "game/common/DialogUi.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "game/shell/Effects.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/EndLevelButton.h"
#include "game/shell/GameTimer.h"
#include "game/shell/GlobalScore.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerAnimations.h"
#include "game/shell/TrainerController.h"
#include "scenes/SceneLoader.h"
#include "ui/PauseButton.h"
#include "ui/PauseManager.h"
#include "ui/PausePanel.h"

namespace {

using Engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopLeft{0, 1};
constexpr Engine::Color kSun = Engine::Color::Hex(0xFFD23F);
constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
// Offsets on the panel's art, from its centre (assets/ART_GUIDE.md).
constexpr std::array<Vector2, EndGamePanel::MAX_STARS> kStarPlaces{
    {{-248, -92}, {-124, -72}, {0, -62}, {124, -72}, {248, -92}}};
constexpr Vector2 kCounterPlace{40, 60};
constexpr Vector2 kReturnPlace{0, -228};
constexpr float kReturnScale = 1.15f;
// Right of the counter's plate, clear of the clock and of every level's own top-right parts.
constexpr Vector2 kPausePlace{330, -70};
// In the order resume, map, settings, as BuildPauseMenu indexes them.
constexpr std::array<Vector2, 3> kPauseMenuPlaces{{{-170, -45}, {0, -45}, {170, -45}}};

void BuildCamera() {
  Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
  object.GetTransform().SetLocalPosition({0, 0, -10});
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.orthographic_size = 5;
  camera.background = Engine::Color::Hex(0x8ED8FF);
  CameraFraming::Frame(camera);
}

Engine::SceneObject& BuildTrainer(Engine::Transform& world) {
  Engine::SceneObject& trainer = CharacterRig::Build("Trainer", &world);
  trainer.GetTransform().SetLocalPosition({LevelShell::TRAINER_X, LevelShell::FLOOR_Y, 0});
  CameraFraming::KeepFromSide(trainer);
  trainer.AddComponent<Engine::Animator>().SetController(TrainerAnimations::Controller());
  trainer.AddComponent<TrainerController>().whistleAnimation = TrainerAnimations::WHISTLE_CLIP;
  return trainer;
}

// The clock at the top centre, the counter on its plate at the top left.
void BuildHud(Engine::RectTransform& controls, GameTimer& timer, Score& score) {
  timer.timerText =
      &UiParts::Label(UiParts::Element("Clock", controls, kTop, {0, -46}, {220, 90}), 60);
  Engine::Image& plate =
      MenuUi::Picture("Counter", "UI/score_label", controls, kTopLeft, {150, -76}, 1.7f);
  // The plate is only a display, so it must not catch taps meant for what lies beneath it.
  plate.raycast_target = false;
  score.score = &UiParts::Label(
      UiParts::Element("Kkal", plate.GetTransform(), kCentre, {0, 0}, {200, 100}), 52);
}

Engine::Image& BuildDimmer(Engine::RectTransform& canvas) {
  // Starts fully transparent and inactive; ScreenOpacity receives it as its picture, and
  // EndGamePanel::Show asks for the darkening.
  Engine::Image& picture =
      UiParts::Picture(UiParts::Stretched("Dimmer", canvas), "UI/dimmer", kInk.WithAlpha(0));
  picture.Owner().SetActive(false);
  return picture;
}

// Child 0 the counted-up number, child 1 the return button, child 2 the stars.
Engine::SceneObject& BuildEndPanel(Engine::RectTransform& canvas, EndGamePanel& panel) {
  Engine::Image& art = MenuUi::Picture("EndPanel", "UI/end_panel", canvas, kCentre, {0, 0});
  Engine::Transform& frame = art.GetTransform();
  panel.score = &UiParts::Label(
      UiParts::Element("Counter", frame, kCentre, kCounterPlace, {200, 84}), 60, kSun);
  MenuUi::Picture("ReturnButton", "UI/button_return", frame, kCentre, kReturnPlace, kReturnScale)
      .Owner()
      .AddComponent<EndLevelButton>();
  // This has to stay the third child of the panel, since EndGamePanel::Awake looks for the stars
  // at child index 2. A part inserted before it would shift that index.
  Engine::RectTransform& stars = UiParts::Element("Stars", frame, kCentre, {0, 0}, {760, 600});
  for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
    Engine::Image& star = MenuUi::Picture("Star" + std::to_string(i + 1), "UI/star_on", stars,
                                          kCentre, kStarPlaces[i]);
    // Invisible at first: PopStar fades the alpha from here to 1. The pictures are made from left
    // to right, which is also the order in which they pop.
    star.color.a = 0;
    star.raycast_target = false;
  }
  art.Owner().SetActive(false);
  return art.Owner();
}

// Above the end panel, so that the level can be paused at any moment.
void BuildPauseButton(Engine::RectTransform& canvas) {
  // The button hangs from the canvas and not from the controls, because LevelPause makes
  // everything under the controls non-interactable during a pause.
  Engine::Button& button =
      MenuUi::PictureButton("PauseButton", "UI/button_pause", canvas, kTopLeft, kPausePlace);
  button.Owner().AddComponent<TOLM::PauseButton>().pause = true;
}

// Resume, back to the map, settings; the settings panel opens over it.
void BuildPauseMenu(Engine::RectTransform& canvas) {
  auto& pause = DialogUi::Build<TOLM::PausePanel>("PausePanel", canvas, "Pause", "pause.title");
  TOLM::SettingsPanel& settings = DialogUi::Settings(canvas);  // drawn above the pause card
  DialogUi::Button(pause, "ResumeButton", "UI/button_return", kPauseMenuPlaces[0]).onClick.Add([] {
    TOLM::PauseManager::SetPause(false);
  });
  DialogUi::Button(pause, "MapButton", "UI/button_home", kPauseMenuPlaces[1]).onClick.Add([] {
    // The pause is lifted before the scene changes, so the map does not start out paused.
    TOLM::PauseManager::SetPause(false);
    TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
  });
  DialogUi::Button(pause, "SettingsButton", "UI/button_settings", kPauseMenuPlaces[2])
      .onClick.Add([&settings] { settings.OpenSettingsPannel(); });
  pause.Owner().SetActive(true);
}

}  // namespace

LevelShell LevelShell::Build(float game_time) {
  BuildCamera();
  LevelShell level;
  level.world_ = &Engine::SceneObject::Create("Level");
  // The root stays inactive while parts are added, because several Awake methods read fields
  // filled in after AddComponent: GameTimer copies GAME_TIME, Effects uses labelTemplate and
  // EndGamePanel searches endGamePanel for stars.
  level.world_->SetActive(false);
  Engine::RectTransform& canvas = MenuUi::Canvas("LevelCanvas");
  level.canvas_ = &canvas.Owner();
  level.canvas_->SetActive(false);
  level.controls_ = &UiParts::Stretched("Controls", canvas);
  // LevelPause acts on the object it sits on, so a level's own buttons have to go under the
  // controls to be switched off with them.
  level.controls_->Owner().AddComponent<LevelPause>();

  Engine::SceneObject& shell = Engine::SceneObject::Create("Shell", &level.World());
  level.shell_ = &shell;
  auto& timer = shell.AddComponent<GameTimer>();
  timer.GAME_TIME = game_time;
  auto& score = shell.AddComponent<Score>();
  BuildHud(*level.controls_, timer, score);
  shell.AddComponent<Effects>().labelTemplate = GlobalScore::kTemplatePath;
  // Later children of the canvas draw over earlier ones. The dimmer comes after the controls and
  // before the end panel, so it shades the former and leaves the latter bright; the pause button
  // and menu follow on top.
  shell.AddComponent<ScreenOpacity>().screenOpacity = &BuildDimmer(canvas);
  auto& panel = shell.AddComponent<EndGamePanel>();
  panel.endGamePanel = &BuildEndPanel(canvas, panel);
  BuildPauseButton(canvas);
  BuildPauseMenu(canvas);
  level.trainer_ = &BuildTrainer(level.World());
  return level;
}

// Until this is called, labels rise from the position of the shell object itself. Needs a shell
// made by Build, as shell_ is used unchecked.
void LevelShell::SetScoreOrigin(Engine::Transform& origin) const {
  shell_->GetComponent<Effects>()->textSpawnPos = &origin;
}

// The control is switched off when the end panel opens, so it can be added at any time before
// that.
void LevelShell::HideOnEnd(Engine::SceneObject& control) const {
  shell_->GetComponent<EndGamePanel>()->objUI.emplace_back(&control);
}

// Call this once the level's own parts are in place. The clock does not run yet: GameTimer counts
// only after StartTimer.
void LevelShell::Open() const {
  canvas_->SetActive(true);
  world_->SetActive(true);
}
