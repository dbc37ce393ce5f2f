/*
 * Builds the two language controls out of UiParts elements. MenuChoice puts a hidden sliding panel
 * and the button that opens it on the canvas; SettingsChoice adds a captioned row whose button
 * steps through the languages. Both get their button from Flag, while Row and List fill only the
 * menu's panel. Objects whose components read their fields on waking are switched off, filled in
 * and switched on last, so new fields belong before the final SetActive call.
 */
#include "game/common/LanguageUi.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/UiParts.h"
#include "localization/LangButton.h"
#include "localization/LangToggle.h"
#include "localization/LanguageTextKey.h"
#include "localization/Languages.h"
#include "localization/SlidingPanel.h"
#include "ui/ButtonClickSound.h"

namespace {

using Engine::Vector2;
using TOLM::Localization::LangButton;
using TOLM::Localization::Language;
using TOLM::Localization::Languages;

constexpr Engine::Color kCard = Engine::Color::Hex(0xFFF4DC);
constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
constexpr Engine::Color kChosen = Engine::Color::Hex(0xF5A623);
constexpr Vector2 kPanelSize{340, 600};
constexpr Vector2 kRowSize{300, 76};
// 8 more than a row's height of 76, which leaves that much space between two rows.
constexpr float kRowStep = 84;

// A card with the language's flag on the left and its own name beside it.
LangButton& Flag(Engine::RectTransform& element, Language lang, int font_size) {
  Engine::SceneObject& owner = element.Owner();
  // The button reads its flags when it wakes: configured first, woken after.
  const bool active = owner.ActiveSelf();
  owner.SetActive(false);
  owner.AddComponent<Engine::Image>().color = kCard;
  const Vector2 size = element.SizeDelta();
  // Leaves 8 units above and below the flag, which is 1.5 times as wide as it is high. A 240×84
  // button gets a 102×68 flag, so the name's area begins at 118 and its 114-wide box is centred at
  // 179.
  const float flag_height = size.y - 16;
  const Vector2 flag_size{flag_height * 1.5f, flag_height};
  Engine::RectTransform& flag =
      UiParts::Element("Flag", element, {0, 0.5f}, {8 + flag_size.x / 2, 0}, flag_size);
  auto& image = flag.Owner().AddComponent<Engine::Image>();
  // The flag and the name let raycasts through, so the card behind them is what a click meets.
  image.raycast_target = false;
  auto& button = owner.AddComponent<LangButton>();
  button.img = &image;
  // Sprites go in by the order of available_languages(), so an index into that list also fits
  // lang_array.
  for (Language each : Languages::available_languages())
    button.lang_array.push_back(LangButton::FlagSprite(each));
  const float name_left = 16 + flag_size.x;
  button.language_text = &UiParts::Label(
      UiParts::Element("Name", element, {0, 0.5f}, {name_left + (size.x - name_left) / 2, 0},
                       {size.x - name_left - 8, size.y}),
      font_size, kInk);
  button.language_text->raycast_target = false;
  // UiParts::Label adds an outline in the same ink colour as this text, which would only thicken
  // the letters on the pale card.
  button.language_text->outline_width = 0;
  button.language_text->SetBestFit(true);
  // With Language::None the button keeps an empty name here instead of asking for the text of no
  // language.
  if (lang != Language::None) button.language_text->SetText(LangButton::GetLangText(lang));
  owner.SetActive(active);
  return button;
}

void Row(Engine::RectTransform& content, Engine::ToggleGroup& group, Language lang, float y) {
  Engine::RectTransform& row =
      UiParts::Element(Languages::Name(lang), content, {0.5f, 1}, {0, y}, kRowSize);
  Engine::SceneObject& object = row.Owner();
  // Kept inactive until the graphic, the group and the language are set, so that the toggle parts
  // wake with their fields filled in.
  object.SetActive(false);
  object.AddComponent<Engine::Image>().color = kCard;
  auto& chosen = UiParts::Stretched("Chosen", row).Owner().AddComponent<Engine::Image>();
  chosen.color = kChosen;
  chosen.raycast_target = false;
  auto& label = UiParts::Label(UiParts::Stretched("Name", row), 30, kInk);
  label.outline_width = 0;
  label.raycast_target = false;
  label.SetBestFit(true);
  label.SetText(LangButton::GetLangText(lang));
  auto& toggle = object.AddComponent<Engine::Toggle>();
  toggle.graphic = &chosen;
  toggle.SetGroup(&group);
  object.AddComponent<TOLM::ButtonClickSound>();
  object.AddComponent<TOLM::Localization::LangToggle>().lang = lang;
  object.SetActive(true);
}

Engine::ScrollRect& List(Engine::RectTransform& panel) {
  Engine::RectTransform& view =
      UiParts::Element("List", panel, {0.5f, 0.5f}, {0, 0}, {kRowSize.x + 20, kPanelSize.y - 40});
  UiParts::Picture(view, "UI/dimmer", kCard.WithAlpha(0.01f));
  view.Owner().AddComponent<Engine::RectMask2D>();
  const auto& languages = Languages::available_languages();
  // The content is as tall as all its rows: ten languages make 840 units against a view of 560,
  // and the rest is reached by scrolling.
  Engine::RectTransform& content =
      UiParts::Element("Content", view, {0.5f, 1}, {0, 0},
                       {kRowSize.x, kRowStep * static_cast<float>(languages.size())});
  // Hung by its top edge, so a longer list grows downwards and starts with its first row in view.
  content.SetPivot({0.5f, 1});
  auto& group = content.Owner().AddComponent<Engine::ToggleGroup>();
  // Rows are placed by their centres below the content's top: the first at -42, the second at
  // -126.
  for (std::size_t i = 0; i < languages.size(); ++i)
    Row(content, group, languages[i], -kRowStep * (static_cast<float>(i) + 0.5f));
  auto& scroll = view.Owner().AddComponent<Engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  return scroll;
}

}  // namespace

// The English text is set at once and also handed over as the default. The key component sits on
// the label's own object and keeps a pointer to the label.
void LanguageUi::Localize(Engine::Text& label, const char* key, const char* english) {
  label.SetText(english);
  auto& text = label.Owner().AddComponent<TOLM::Localization::LanguageTextKey>();
  text.text_key = key;
  text.defaultValue = english;
  text.label = &label;
}

void LanguageUi::MenuChoice(Engine::RectTransform& canvas) {
  // With one language or none there is nothing to choose, so neither the panel nor the button is
  // made.
  if (Languages::available_languages().size() <= 1) return;
  // A point on the right edge: the hidden list lies just beyond it.
  Engine::RectTransform& edge = UiParts::Element("LanguageArea", canvas, {1, 0.5f}, {}, {});
  Engine::RectTransform& panel =
      UiParts::Element("LanguagePanel", edge, {0.5f, 0.5f}, {}, kPanelSize);
  // With the pivot on its left edge, the panel starts at the screen's right edge and lies wholly
  // outside; the slide direction of -1 in x brings it in.
  panel.SetPivot({0, 0.5f});
  // Stays off until the end of the method, because the scroller, the direction and the arrow of
  // the sliding panel are set in between.
  panel.Owner().SetActive(false);
  UiParts::Picture(panel, "UI/dimmer", kInk.WithAlpha(0.85f));
  auto& sliding = panel.Owner().AddComponent<TOLM::Localization::SlidingPanel>();
  sliding.scroller = &List(panel);
  sliding.slide_direction = {-1, 0};

  Engine::RectTransform& place =
      UiParts::Element("LanguageButton", canvas, {1, 1}, {-150, -60}, {240, 84});
  Flag(place, Languages::GetLanguage(), 26);
  auto& click = place.Owner().AddComponent<Engine::Button>();
  place.Owner().AddComponent<TOLM::ButtonClickSound>();
  Engine::RectTransform& arrow = UiParts::Element("Arrow", place, {0, 0.5f}, {-30, 0}, {44, 44});
  UiParts::Picture(arrow, "UI/arrow_left").raycast_target = false;
  sliding.Rotator = &arrow;
  // The click handler holds a Ref and tests it, so a click after the panel is gone does nothing.
  Engine::Ref<TOLM::Localization::SlidingPanel> target = &sliding;
  click.onClick.Add([target] {
    if (target) target->ShowMenu();
  });
  panel.Owner().SetActive(true);
}

void LanguageUi::SettingsChoice(TOLM::DialoguePanel& panel) {
  Engine::RectTransform& row =
      UiParts::Element("LanguageSetting", *panel.pannel, {0.5f, 0.5f}, {0, -150}, {420, 70});
  auto& caption =
      UiParts::Label(UiParts::Element("Caption", row, {0, 0.5f}, {60, 0}, {140, 60}), 30);
  Localize(caption, "settings.language", "Language");
  Engine::RectTransform& place =
      UiParts::Element("LanguageButton", row, {1, 0.5f}, {-130, 0}, {260, 64});
  LangButton& button = Flag(place, Languages::GetLanguage(), 24);
  button.parentSettings = &row.Owner();
  place.Owner().AddComponent<TOLM::ButtonClickSound>();
  // The handler only changes the global language and captures nothing, so it does not depend on
  // the lifetime of this row.
  place.Owner().AddComponent<Engine::Button>().onClick.Add(
      [] { Languages::SetLanguage(Languages::GetNextLanguage()); });
}
