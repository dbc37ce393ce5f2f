#include "localization/LangButton.h"

#include <array>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteLibrary.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"

namespace TOLM::Localization {
namespace {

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
  SetSprite(LocalizationManager::GetLanguage());
  LocalizationManager::SubscribeOnLanguageLoaded(SpriteHandler());
}

void LangButton::OnDisable() {
  LocalizationManager::UnsubscribeOnLanguageLoaded(SpriteHandler());
}

void LangButton::ParseIcons() {
  lang_icons.clear();
  for (std::size_t i = 0; i < lang_array.size(); ++i) {
    const std::string& name = lang_array[i];
    if (!ExistingSprite(name)) continue;
    const std::string last = name.substr(name.rfind('/') + 1);
    const auto lang = Engine::EnumNames<Language>::Parse(last, true);
    if (lang && *lang != Language::None)
      lang_icons[*lang] = i;
    else
      Engine::Log::Info("LangButton: Key are not language " + name);
  }
}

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

}  // namespace TOLM::Localization
