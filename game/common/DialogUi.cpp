/*
 * Assembles the pop-up panels from interface parts and connects each panel's fields to the
 * elements made for it. Build, in the header, calls Root, adds the panel component, lets Parts
 * make the blocker and the card, and then sets the title. Buttons and switches are children of the
 * card, so they can be added only after Parts has set panel.pannel. Settings activates its
 * finished panel, while the warning template is returned inactive.
 */
#include "game/common/DialogUi.h"

#include <array>

#include "audio/AudioToggle.h"
#include "audio/Vibration.h"
#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/LanguageUi.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "ui/ButtonClickSound.h"
#include "ui/ServiceMessage.h"
#include "ui/WarningPanel.h"

namespace {

using Engine::Vector2;
using TOLM::Audio::AudioToggle;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
constexpr float kShade = 0.55f;
// The ribbon's band on the card (assets/ART_GUIDE.md).
constexpr Vector2 kTitlePlace{0, 166};
constexpr Vector2 kTitleSize{400, 80};

struct Switch {
  const char* name;
  const char* sprite;
  AudioToggle::Toggles type;
};

// Vibration has to stay last, because Settings leaves it out by shortening the count by one.
constexpr std::array<Switch, 3> kSwitches{{
    {"SoundToggle", "UI/toggle_sound", AudioToggle::Toggles::Sounds},
    {"MusicToggle", "UI/toggle_music", AudioToggle::Toggles::Music},
    {"VibrationToggle", "UI/toggle_vibration", AudioToggle::Toggles::Vibro},
}};
constexpr float kSwitchSpacing = 170;

// Places on the warning card, from its centre; accept and cancel as on the other panels.
constexpr Vector2 kMessagePlace{0, 40};
constexpr Vector2 kMessageSize{520, 150};
constexpr Vector2 kTogglePlace{-180, -20};
constexpr Vector2 kIndicatorPlace{0, -20};
constexpr Vector2 kAcceptPlace{-110, -90};
constexpr Vector2 kCancelPlace{110, -90};

void AddSwitch(TOLM::DialoguePanel& panel, const Switch& kind, Vector2 position) {
  Engine::Image& face = MenuUi::Picture(kind.name, kind.sprite, *panel.pannel, kCentre, position);
  Engine::SceneObject& object = face.Owner();
  Engine::Image& off = MenuUi::Picture("Off", "UI/toggle_off", face.GetTransform(), kCentre, {});
  // The off mark lies over the face, so as a raycast target it would catch the pointer in the
  // face's place.
  off.raycast_target = false;
  object.AddComponent<TOLM::ButtonClickSound>();
  auto& toggle = object.AddComponent<Engine::Toggle>();
  // The graphic handed to the toggle is the off mark, not the face, so the face stays as it is
  // whichever way the switch stands.
  toggle.graphic = &off;
  object.AddComponent<AudioToggle>().ToggleType = kind.type;
}

}  // namespace

Engine::SceneObject& DialogUi::Root(const std::string& name, Engine::Transform& canvas) {
  Engine::SceneObject& root = UiParts::Stretched(name, canvas).Owner();
  // Switched off before Build adds the panel component, so the panel does not wake until its parts
  // and fields are in place.
  root.SetActive(false);
  return root;
}

Engine::Text& DialogUi::Parts(TOLM::DialoguePanel& panel) {
  Engine::RectTransform& root = *Engine::RectTransform::Of(panel.GetTransform());
  // The blocker is made before the card, as later siblings are drawn on top; the other order would
  // shade the card too.
  panel.blocker =
      &UiParts::Picture(UiParts::Stretched("Blocker", root), "UI/dimmer", kInk.WithAlpha(kShade))
           .Owner();
  Engine::Image& card = MenuUi::Picture("Card", "UI/dialog_panel", root, kCentre, {});
  panel.pannel = Engine::RectTransform::Of(card.GetTransform());
  return UiParts::Label(
      UiParts::Element("Title", card.GetTransform(), kCentre, kTitlePlace, kTitleSize), 52);
}

void DialogUi::SetTitle(Engine::Text& label, const char* title, const char* title_key) {
  if (title_key)
    LanguageUi::Localize(label, title_key, title);
  else
    label.SetText(title);
}

Engine::Button& DialogUi::Button(TOLM::DialoguePanel& panel, const std::string& name,
                                 const std::string& sprite, Vector2 position) {
  return MenuUi::PictureButton(name, sprite, *panel.pannel, kCentre, position);
}

TOLM::SettingsPanel& DialogUi::Settings(Engine::RectTransform& canvas) {
  auto& panel = Build<TOLM::SettingsPanel>("SettingsPanel", canvas, "Settings", "settings.title");
  // Vibration is offered on Android only: the others close ranks without it.
  const bool vibration = TOLM::Audio::Vibration::IsAllowPlatform(Engine::Application::Platform());
  const std::size_t count = vibration ? kSwitches.size() : kSwitches.size() - 1;
  for (std::size_t i = 0; i < count; ++i) {
    // Slots are centred on zero. Three switches get -1, 0 and 1, which puts them at x = -170, 0
    // and 170; two get -0.5 and 0.5, which puts them at -85 and 85.
    const float slot = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    AddSwitch(panel, kSwitches[i], {slot * kSwitchSpacing, -15});
  }
  LanguageUi::SettingsChoice(panel);
  // Activated last, once the switches and the language choice are there to wake together with the
  // panel.
  panel.Owner().SetActive(true);
  return panel;
}

// Every element but the card starts hidden: the chained calls show what they set.
Engine::SceneObject& DialogUi::WarningPanelTemplate(Engine::Transform* parent) {
  Engine::SceneObject& root = Root(TOLM::WarningPanel::kTemplatePath, *parent);
  auto& panel = root.AddComponent<TOLM::WarningPanel>();
  Engine::Text& title = Parts(panel);
  Engine::Transform& card = *panel.pannel;
  panel.tigle_text = &title;
  Engine::Text& message =
      UiParts::Label(UiParts::Element("Message", card, kCentre, kMessagePlace, kMessageSize), 42);
  message.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Wrap);
  // Best fit lets a long message shrink from size 42 down to 24 to stay within its wrapped box of
  // 520 by 150.
  message.SetBestFit(true);
  message.SetBestFitSizes(24, 42);
  panel.warning_text = &message;
  Engine::Image& box = MenuUi::Picture("Toggle", "UI/dot_off", card, kCentre, kTogglePlace);
  auto& toggle = box.Owner().AddComponent<Engine::Toggle>();
  toggle.graphic = &MenuUi::Picture("Check", "UI/dot_on", box.GetTransform(), kCentre, {});
  toggle.graphic->raycast_target = false;
  panel.toggle = &toggle;
  // The label is a child of the box and anchored to its right edge, so it is hidden and shown
  // together with the toggle.
  panel.toggle_text = &UiParts::Label(
      UiParts::Element("Label", box.GetTransform(), {1, 0.5f}, {190, 0}, {340, 60}), 32);
  panel.toggle_text->SetAlignment(Engine::TextAnchor::MiddleLeft);
  // The image takes the same place as the message, so the two would overlap if both were shown.
  panel.image = &MenuUi::Picture("Image", "UI/star_on", card, kCentre, kMessagePlace);
  Engine::Image& indicator =
      MenuUi::Picture("Indicator", "UI/dot_on", card, kCentre, kIndicatorPlace, 1.5f);
  // A filled image can be drawn in part, which lets the dot show how far a process has come.
  indicator.type = Engine::Image::Type::Filled;
  indicator.raycast_target = false;
  panel.process_indicator = &indicator;
  panel.accept_button = &Button(panel, "AcceptButton", "UI/button_accept", kAcceptPlace);
  panel.cancel_button = &Button(panel, "CancelButton", "UI/button_cancel", kCancelPlace);
  // The fields have different component classes, and the casts give the list a single element
  // type. The check mark and the toggle's label are not listed because they vanish with the box
  // that holds them.
  for (Engine::Component* element :
       {static_cast<Engine::Component*>(&title), static_cast<Engine::Component*>(&message),
        static_cast<Engine::Component*>(&toggle), static_cast<Engine::Component*>(&indicator),
        static_cast<Engine::Component*>(panel.image.Get()),
        static_cast<Engine::Component*>(panel.accept_button.Get()),
        static_cast<Engine::Component*>(panel.cancel_button.Get())})
    element->Owner().SetActive(false);
  return root;
}

// Built active, so that the agent is known as soon as it is made.
Engine::SceneObject& DialogUi::ServiceMessageTemplate(Engine::Transform* parent) {
  // Anchored to the middle of the parent's bottom edge, unlike the panels, which sit at the
  // centre.
  Engine::RectTransform& rect =
      UiParts::Element(TOLM::ServiceMessage::kTemplatePath, *parent, {0.5f, 0}, {0, 0}, {1100, 64});
  Engine::Text& text = UiParts::Label(rect, 34);
  text.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Wrap);
  rect.Owner().AddComponent<TOLM::ServiceMessage>().message = &text;
  return rect.Owner();
}

void DialogUi::RegisterTemplates() {
  // What is passed is the builder function, not a finished panel, and the path is the same
  // constant that the builder uses as the object's name.
  Engine::Resources::RegisterTemplate(TOLM::WarningPanel::kTemplatePath, &WarningPanelTemplate);
  Engine::Resources::RegisterTemplate(TOLM::ServiceMessage::kTemplatePath, &ServiceMessageTemplate);
}
