/*
 * Builds the rate-me scene in code: a backdrop with an animated Flumo, then a canvas whose panel
 * holds the card, question, stars and buttons. BuildPanel makes the panel's root inactive and
 * returns it, and BuildStars and BuildButtons hang their parts and scripts under it. Build
 * activates the root once all of them are in place, so that step has to stay last.
 */
#include "game/scenes/RateMeScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/common/CameraFraming.h"
#include "game/common/CharacterRig.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "game/common/WorldParts.h"
#include "game/menu/FlumoMenuAnimator.h"
#include "scenes/rateme/CloseButton.h"
#include "scenes/rateme/PanelScript.h"
#include "scenes/rateme/RateButtonScript.h"
#include "scenes/rateme/StarScript.h"
#include "scenes/rateme/TextScript.h"

namespace {

using Engine::Vector2;

constexpr Engine::Color kSky = Engine::Color::Hex(0x8ED8FF);
constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
constexpr Vector2 kCentre{0.5f, 0.5f};
// The card sits right of Flumo; stars across its middle, buttons below them.
constexpr Vector2 kCardAt{170, 0};
constexpr float kStarSpacing = 96;
constexpr float kStarScale = 0.8f;
// The ribbon's band on the card (assets/ART_GUIDE.md).
constexpr Vector2 kTitlePlace{0, 166};

void BuildWorld() {
  WorldParts::MainCamera(kSky);
  WorldParts::Backdrop("Background", "MainMenu/background", nullptr, {}, "Background");
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", nullptr);
  // Flumo is off while he is placed and handed to KeepFromSide, and comes on only afterwards.
  flumo.SetActive(false);
  flumo.GetTransform().SetLocalPosition({-5.4f, -3.0f, 0});
  CameraFraming::KeepFromSide(flumo);
  flumo.SetActive(true);
  flumo.AddComponent<Engine::Animator>().SetController(FlumoMenuAnimator::Controller());
}

Engine::Transform& BuildPanel(Engine::RectTransform& canvas) {
  Engine::RectTransform& root = UiParts::Stretched("RateMePanel", canvas);
  root.Owner().SetActive(false);
  Engine::Image& shade = UiParts::Picture(UiParts::Stretched("Shade", root), "UI/dimmer", kInk);
  // Replaces the alpha that came with kInk; the value is PanelScript's own constant, so shade and
  // script agree on it.
  shade.color.a = RateMePlugin::PanelScript::kTargetAlpha;
  auto& panel = root.Owner().AddComponent<RateMePlugin::PanelScript>();
  panel.img = &shade;
  panel.order = 10;
  MenuUi::Picture("Card", "UI/dialog_panel", root, kCentre, kCardAt);
  UiParts::Label(UiParts::Element("Title", root, kCentre, kCardAt + kTitlePlace, {400, 80}), 52)
      .SetText("FLUMO");
  Engine::Text& question = UiParts::Label(
      UiParts::Element("Question", root, kCentre, kCardAt + Vector2{0, 78}, {500, 96}), 34);
  // The label takes no pointer hits, so it can't catch a tap meant for something behind it.
  question.raycast_target = false;
  question.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Wrap);
  question.SetBestFit(true);
  question.Owner().AddComponent<RateMePlugin::TextScript>().txt = &question;
  return root;
}

void BuildStars(Engine::Transform& panel) {
  for (int i = 1; i <= RateMeScene::kStars; ++i) {
    // Centres the row on the card: with five stars the middle is (5 + 1) / 2 = 3, so star 1 is
    // offset by (1 - 3) * 96 = -192, star 3 by 0 and star 5 by 192. Dividing by 2.0f keeps the
    // half an even count would need.
    const float x = (static_cast<float>(i) - (RateMeScene::kStars + 1) / 2.0f) * kStarSpacing;
    Engine::Button& star = MenuUi::PictureButton("Star" + std::to_string(i), "UI/star_on", panel,
                                                 kCentre, kCardAt + Vector2{x, -10}, kStarScale);
    auto& script = star.Owner().AddComponent<RateMePlugin::StarScript>();
    // kFirstPositiveStar counts from 1, as i does; a zero-based loop would leave just one positive
    // star.
    script.positive = i >= RateMeScene::kFirstPositiveStar;
  }
}

void BuildButtons(Engine::Transform& panel) {
  Engine::Button& rate = MenuUi::PictureButton("RateButton", "UI/button_accept", panel, kCentre,
                                               kCardAt + Vector2{-110, -125});
  rate.Owner().AddComponent<RateMePlugin::RateButtonScript>().btn = &rate;
  // Swells to 1.08 in 0.8 seconds and shrinks back in another 0.8, without end, since -1 sets no
  // limit on the loops.
  Engine::TransformTweens::Scale(rate.GetTransform(), {1.08f, 1.08f, 1}, 0.8f)
      .SetLoops(-1, Engine::LoopType::Yoyo)
      .SetEase(Engine::Ease::InOutSine);
  Engine::Button& close = MenuUi::PictureButton("CloseButton", "UI/button_cancel", panel, kCentre,
                                                kCardAt + Vector2{110, -125});
  close.Owner().AddComponent<RateMePlugin::CloseButton>();
}

}  // namespace

void RateMeScene::Build() {
  BuildWorld();
  Engine::RectTransform& canvas = MenuUi::Canvas("RateMeCanvas");
  Engine::Transform& panel = BuildPanel(canvas);
  BuildStars(panel);
  BuildButtons(panel);
  panel.Owner().SetActive(true);
}
