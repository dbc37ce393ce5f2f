/*
 * Builds the main menu from two layers: world sprites for the backdrop, title and Flumo, and a
 * canvas for the age buttons, the hidden mark and the language choice. The canvas elements are
 * placed in world units multiplied by kReferencePerUnit, which keeps them lined up with the
 * sprites. Both age buttons lead to the map and differ only in the five-plus flag they pass on.
 * Flumo has to be built before the menu controller, which takes his animator.
 */
#include "game/scenes/MainMenu.h"

#include "debug/HiddenInformation.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CharacterRig.h"
#include "game/common/LanguageUi.h"
#include "game/common/MenuUi.h"
#include "game/common/TextKeys.h"
#include "game/common/UiParts.h"
#include "game/common/WorldParts.h"
#include "game/menu/FlumoMenuAnimator.h"
#include "game/menu/GoToSceneMenu.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/DailyReminder.h"
#include "ui/QuitMenu.h"

namespace {

constexpr Engine::Color kSky = Engine::Color::Hex(0x8ED8FF);
constexpr Engine::Color kTitle = Engine::Color::Hex(0xF5A623);
// The age cushions are 2.6 world units wide: 187 reference pixels at 72 per unit.
constexpr float kReferencePerUnit = 72;
// 2.6 units times 72 gives 187.2 pixels, and divided by 260 that makes a scale of 0.72.
constexpr float kAgeButtonScale = 2.6f * kReferencePerUnit / 260;

void BuildWorld() {
  WorldParts::MainCamera(kSky);
  WorldParts::Backdrop("Background", "MainMenu/background", nullptr, {}, "Background");
  auto& title =
      WorldParts::Sprite("Title", "MainMenu/title", nullptr, {0, 3.0f, 0}, "Background", 1);
  // The name is a child of the title picture at its centre, so moving the title moves both; order
  // 2 keeps the letters above the picture.
  WorldParts::Label("Name", "FLUMO", &title.GetTransform(), {}, 1.3f, kTitle, "Background", 2);
}

Engine::Animator& BuildFlumo() {
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", nullptr);
  flumo.GetTransform().SetLocalPosition({-3.6f, -3.0f, 0});
  auto& animator = flumo.AddComponent<Engine::Animator>();
  animator.SetController(FlumoMenuAnimator::Controller());
  return animator;
}

// A cushion with its age on it that breathes gently to invite a tap.
void AgeButton(Engine::Transform& canvas, const char* name, const char* sprite, const char* age,
               Engine::Vector2 world_at, bool five_plus) {
  // The world position becomes an offset from the canvas centre: {2.4, -0.9} turns into 172.8
  // pixels right and 64.8 down.
  Engine::Button& button = MenuUi::PictureButton(name, sprite, canvas, {0.5f, 0.5f},
                                                 world_at * kReferencePerUnit, kAgeButtonScale);
  Engine::SceneObject& object = button.Owner();
  // Configured before it is enabled, so its click handlers find the button.
  object.SetActive(false);
  auto& go = object.AddComponent<GoToSceneMenu>();
  go.target = TOLM::Scenes::MapScene;
  go.isFivePlus = five_plus;
  UiParts::Label(UiParts::Element("Age", object.GetTransform(), {0.5f, 0.5f}, {0, 22}, {180, 110}),
                 72)
      .SetText(age);
  object.SetActive(true);
  // Yoyo plays the same 0.9 s stretch forwards and then backwards, so the size returns smoothly
  // instead of jumping back at each loop.
  Engine::TransformTweens::Scale(object.GetTransform(), {1.06f, 1.06f, 1}, 0.9f)
      .SetLoops(-1, Engine::LoopType::Yoyo)
      .SetEase(Engine::Ease::InOutSine);
}

// The back key's question, a warning panel: accept ends the application, cancel or the shade
// closes it.
// The testers' way in: an unseen element over the title.
void BuildHiddenInfoMark(Engine::Transform& canvas) {
  // The mark follows the title's place: the title's height of 3 units becomes 216 pixels above the
  // centre, and the area is 432 by 144 pixels. If the title moves, this has to move with it.
  Engine::RectTransform& mark =
      UiParts::Element("HiddenInfoMark", canvas, {0.5f, 0.5f}, {0, 3.0f * kReferencePerUnit},
                       {6.0f * kReferencePerUnit, 2.0f * kReferencePerUnit});
  // The image is made transparent rather than left out, so the element has a picture to be hit
  // while nothing shows.
  mark.Owner().AddComponent<Engine::Image>().color = Engine::Color::Clear();
  mark.Owner().AddComponent<TOLM::HiddenInformation>();
}

void BuildQuitQuestion() {
  auto& quit = Engine::SceneObject::Create("QuitMenu").AddComponent<TOLM::QuitMenu>();
  quit.localizationKey = "quit.question";
  // The English text is looked up through the key just set, so the default message and the
  // localized one cannot drift apart.
  quit.defaultMessage = EnglishText(quit.localizationKey);
}

}  // namespace

void MainMenu::Build() {
  BuildWorld();
  Engine::Animator& flumo = BuildFlumo();
  Engine::SceneObject& controller = Engine::SceneObject::Create("MainMenuController");
  controller.AddComponent<MainMenuController>().flumo = &flumo;
  Engine::RectTransform& canvas = MenuUi::Canvas("MenuCanvas");
  // The two cushions sit on one line, 3 units apart, which leaves 0.4 units between them at their
  // width of 2.6.
  AgeButton(canvas, "Age2Button", "MainMenu/button_age_2", "2+", {2.4f, -0.9f}, false);
  AgeButton(canvas, "Age5Button", "MainMenu/button_age_5", "5+", {5.4f, -0.9f}, true);
  BuildHiddenInfoMark(canvas);
  BuildQuitQuestion();
  LanguageUi::MenuChoice(canvas);
  DailyReminder::Build();
}
