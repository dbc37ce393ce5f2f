/*
 * Shows the current language on a button and can fill a panel with one toggle per flag. Awake has
 * ParseIcons map each language to an index in lang_array, and flag lookups go through that map, so
 * ParseIcons must run again whenever lang_array changes. While enabled, the button listens for
 * loaded languages and redraws itself through SetSprite.
 */
#include "localization/LangButton.h"

#include <array>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Toggle.h"
#include "localization/LangToggle.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"

namespace TOLM::Localization {
namespace {

// The count must match the entries: a larger one would leave pairs with a null text, which
// GetLangText could not turn into a string. Languages not listed get "Language: " and their plain
// name.
constexpr std::array<std::pair<Language, const char*>, 24> kOwnNames{{
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
}};

// A name only counts when its file is there: the sprite library logs an error for any other.
const Engine::Sprite* ExistingSprite(const std::string& name) {
  if (!Engine::Resources::FindFile("Sprites/" + name, {".svg", ".png"})) return nullptr;
  return Engine::SpriteLibrary::Get(name);
}

}  // namespace

std::string LangButton::FlagSprite(Language lang) {
  return "Flags/" + Languages::Name(lang);
}

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, text] : kOwnNames)
    if (language == lang) return text;
  return "Language: " + Languages::Name(lang);
}

void LangButton::Awake() {
  if (Languages::available_languages().size() <= 1 && parentSettings)
    parentSettings->SetActive(false);
  if (!img) img = Owner().GetComponent<Engine::Image>();
  ParseIcons();
}

void LangButton::OnEnable() {
  // Redraws at once, because the language may have changed while the button was disabled and not
  // listening.
  SetSprite(LocalizationManager::GetLanguage());
  LocalizationManager::SubscribeOnLanguageLoaded(SpriteHandler());
}

void LangButton::OnDisable() {
  // SpriteHandler builds an equal handler each time, so the one added in OnEnable can be removed
  // without storing it.
  LocalizationManager::UnsubscribeOnLanguageLoaded(SpriteHandler());
}

void LangButton::ParseIcons() {
  lang_icons.clear();
  for (std::size_t i = 0; i < lang_array.size(); ++i) {
    const std::string& name = lang_array[i];
    if (!ExistingSprite(name)) continue;
    // Takes the part after the last slash, so "Flags/Russian" gives "Russian". Without a slash,
    // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string last = name.substr(name.rfind('/') + 1);
    const auto lang = Engine::EnumNames<Language>::Parse(last, true);
    // When two entries name the same language, the later one replaces the earlier.
    if (lang && *lang != Language::None)
      lang_icons[*lang] = i;
    else
      Engine::Log::Info("LangButton: Key are not language " + name);
  }
}

// Looks the file up again on each call, so a flag that is no longer there gives null and no
// library error.
const Engine::Sprite* LangButton::GetLangSprite(Language lang) const {
  const auto found = lang_icons.find(lang);
  return found == lang_icons.end() ? nullptr : ExistingSprite(lang_array[found->second]);
}

// A language without a flag keeps the earlier picture; its name still shows.
void LangButton::SetSprite(Language lang) {
  if (const Engine::Sprite* sprite = GetLangSprite(lang); sprite && img)
    img->sprite = sprite;
  else if (img && Engine::Application::IsDebugBuild())
    Engine::Log::Info("No language icon for " + Languages::Name(lang));
  if (language_text) language_text->SetText(GetLangText(lang));
}

void LangButton::SpawnToggles() {
  // Both checks come before anything is created or removed, so a bad setup leaves the present
  // toggles as they are.
  if (!toggles_parrent || toggle_prefab.empty()) {
    Engine::Log::Warning("LangButton: toggles need both a parent and a template");
    return;
  }
  if (!Engine::Resources::HasTemplate(toggle_prefab)) {
    Engine::Log::Error("LangButton: no toggle template " + toggle_prefab);
    return;
  }
  // Built under a holder that is off, so each toggle wakes knowing its language.
  Engine::SceneObject& holder = Engine::SceneObject::Create("LangButton toggles");
  holder.SetActive(false);
  Engine::Transform& parent = *toggles_parrent;
  auto* group = parent.Owner().GetComponent<Engine::ToggleGroup>();
  // Stops at the first failure, since every language uses the same template and would log the same
  // error.
  for (const auto& [lang, index] : lang_icons)
    if (!SpawnToggle(lang, holder.GetTransform(), group)) break;
  // A template that gave no toggle leaves the old ones.
  if (holder.GetTransform().ChildCount() > 0)
    for (int i = 0; i < parent.ChildCount(); ++i)
      Engine::Object::Destroy(&parent.GetChild(i)->Owner());
  // Runs after the old children are marked for removal, so the new ones are not caught by that
  // loop. Each move shortens the holder's child list, which is why child 0 is taken until none is
  // left. With 3 old and 5 new toggles, the parent holds 8 until the frame ends.
  while (holder.GetTransform().ChildCount() > 0)
    holder.GetTransform().GetChild(0)->SetParent(&parent, false);
  // The holder is empty by now, so no toggle goes with it.
  Engine::Object::DestroyImmediate(&holder);
}

bool LangButton::SpawnToggle(Language lang, Engine::Transform& holder, Engine::ToggleGroup* group) {
  Engine::SceneObject* made = Engine::Resources::Instantiate(toggle_prefab, &holder);
  // The search includes inactive objects, because everything under the switched-off holder is
  // inactive.
  LangToggle* toggle = made ? made->GetComponentInChildren<LangToggle>(true) : nullptr;
  if (!toggle) {
    Engine::Log::Error("LangButton: the template " + toggle_prefab + " has no language toggle");
    // Removed at once rather than at the end of the frame, so the caller's child count covers only
    // usable toggles.
    if (made) Engine::Object::DestroyImmediate(made);
    return false;
  }
  made->SetName(Languages::Name(lang));
  made->GetTransform().SetLocalScale({1, 1, 1});
  // Set while the holder is still off, before the toggle wakes and needs it.
  toggle->lang = lang;
  if (auto* image = made->GetComponentInChildren<Engine::Image>(true))
    image->sprite = GetLangSprite(lang);
  if (auto* control = toggle->Owner().GetComponent<Engine::Toggle>(); control && group)
    control->SetGroup(group);
  return true;
}

}  // namespace TOLM::Localization
