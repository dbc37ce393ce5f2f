#include "game/common/DialogUi.h"

#include <array>

#include "audio/AudioToggle.h"
#include "audio/Vibration.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/LanguageUi.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"
#include "ui/ButtonClickSound.h"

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

constexpr std::array<Switch, 3> kSwitches{{
    {"SoundToggle", "UI/toggle_sound", AudioToggle::Toggles::Sounds},
    {"MusicToggle", "UI/toggle_music", AudioToggle::Toggles::Music},
    {"VibrationToggle", "UI/toggle_vibration", AudioToggle::Toggles::Vibro},
}};
constexpr float kSwitchSpacing = 170;

void AddSwitch(TOLM::DialoguePanel& panel, const Switch& kind, Vector2 position) {
  Engine::Image& face = MenuUi::Picture(kind.name, kind.sprite, *panel.pannel, kCentre, position);
  Engine::SceneObject& object = face.Owner();
  Engine::Image& off = MenuUi::Picture("Off", "UI/toggle_off", face.GetTransform(), kCentre, {});
  off.raycast_target = false;
  object.AddComponent<TOLM::ButtonClickSound>();
  auto& toggle = object.AddComponent<Engine::Toggle>();
  toggle.graphic = &off;
  object.AddComponent<AudioToggle>().ToggleType = kind.type;
}

}  // namespace

Engine::SceneObject& DialogUi::Root(const std::string& name, Engine::RectTransform& canvas) {
  Engine::SceneObject& root = UiParts::Stretched(name, canvas).Owner();
  root.SetActive(false);
  return root;
}

void DialogUi::Parts(TOLM::DialoguePanel& panel, const char* title, const char* title_key) {
  Engine::RectTransform& root = *Engine::RectTransform::Of(panel.GetTransform());
  panel.blocker =
      &UiParts::Picture(UiParts::Stretched("Blocker", root), "UI/dimmer", kInk.WithAlpha(kShade))
           .Owner();
  Engine::Image& card = MenuUi::Picture("Card", "UI/dialog_panel", root, kCentre, {});
  panel.pannel = Engine::RectTransform::Of(card.GetTransform());
  Engine::Text& label = UiParts::Label(
      UiParts::Element("Title", card.GetTransform(), kCentre, kTitlePlace, kTitleSize), 52);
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
    const float slot = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    AddSwitch(panel, kSwitches[i], {slot * kSwitchSpacing, -15});
  }
  LanguageUi::SettingsChoice(panel);
  panel.Owner().SetActive(true);
  return panel;
}
